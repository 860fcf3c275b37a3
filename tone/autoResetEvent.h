#pragma once
// An auto-reset event: set() leaves it signalled until one wait sees it, which
// resets it. It is an eventfd, so a sound device can wait on it together with
// its own descriptors.

#include <chrono>

namespace tone {

class AutoResetEvent {
public:
    AutoResetEvent();
    ~AutoResetEvent();
    AutoResetEvent(const AutoResetEvent &) = delete;
    AutoResetEvent &operator=(const AutoResetEvent &) = delete;

    // False when the system had no descriptor to give.
    bool isValid() const { return fd_ >= 0; }

    void set();
    // Resets the event; returns whether it was signalled.
    bool consume();
    // Waits until the event is signalled, at most `limit`; true when it was.
    bool wait(std::chrono::milliseconds limit);

    // For poll(): readable while signalled.
    int descriptor() const { return fd_; }

private:
    int fd_;
};

} // namespace tone
