// SPDX-License-Identifier: GPL-3.0-or-later
#include "autoResetEvent.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tone {

// Nonblocking, so that consume() on an unsignalled event returns false at once instead of
// sleeping.
AutoResetEvent::AutoResetEvent()
    : fd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

AutoResetEvent::~AutoResetEvent()
{
    if (fd_ >= 0)
        close(fd_);
}

void AutoResetEvent::set()
{
    const uint64_t one = 1;
    // A failed write for a full counter loses nothing, since the event is signalled then anyway.
    [[maybe_unused]] const ssize_t written = write(fd_, &one, sizeof one);
}

bool AutoResetEvent::consume()
{
    uint64_t count = 0;
    // The read takes the whole count and zeroes it, so three sets before it yield one true.
    return read(fd_, &count, sizeof count) == ssize_t(sizeof count);
}

bool AutoResetEvent::wait(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (consume())
            return true;
        // Rounded up, so 0.4 ms left polls for 1 ms rather than giving up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{fd_, POLLIN, 0};
        if (poll(&watched, 1, int(left.count())) < 0 && errno != EINTR)
            return false;
    }
}

} // namespace tone
