// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An auto-reset event: set() leaves it signalled until one wait sees it, and
// that wait resets it. It is an eventfd underneath, so that a wait on a sound
// device's own descriptors can watch it at the same time.

#include <chrono>

namespace tone {

class AutoResetEvent {
public:
    AutoResetEvent();
    ~AutoResetEvent();
    AutoResetEvent(const AutoResetEvent &) = delete;
    AutoResetEvent &operator=(const AutoResetEvent &) = delete;

    // False when the system gave no event; nothing may wait on it then.
    bool isValid() const { return fd_ >= 0; }
    void set();
    // Waits until the event is signalled, at most `limit`; true when it was.
    bool wait(std::chrono::milliseconds limit);

    // Readable while signalled; for poll() beside other descriptors.
    int descriptor() const { return fd_; }
    // Resets the event after a poll saw it signalled; true when it was.
    bool consume();

private:
    int fd_;
};

} // namespace tone
