// SPDX-License-Identifier: GPL-3.0-or-later
#include "sideTask.h"

#include <system_error>

namespace platform {

SideTask::SideTask(std::function<void()> work)
{
    try {
        // Passed as a copy, not moved, so that work can still be called in the catch below.
        thread_ = std::thread(work);
    } catch (const std::system_error &) {
        work();
    }
}

SideTask::~SideTask()
{
    wait();
}

void SideTask::wait()
{
    // False after an earlier wait() or when work ran inline.
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
