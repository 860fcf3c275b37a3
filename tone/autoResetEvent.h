#pragma once
// An auto-reset event: set() leaves it signalled until one wait sees it, and
// that wait resets it.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tone {

class AutoResetEvent {
public:
    void set();
    // Waits until the event is signalled, at most `limit`; true when it was.
    bool wait(std::chrono::milliseconds limit);

private:
    std::mutex mutex_;
    std::condition_variable signalled_;
    bool set_ = false;
};

} // namespace tone
