#include "autoResetEvent.h"

namespace tone {

void AutoResetEvent::set()
{
    {
        std::lock_guard lock(mutex_);
        set_ = true;
    }
    signalled_.notify_one();
}

bool AutoResetEvent::wait(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    const bool seen = signalled_.wait_for(lock, limit, [this] { return set_; });
    set_ = false;
    return seen;
}

} // namespace tone
