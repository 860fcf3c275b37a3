// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work of the start that need not wait its turn: done on a thread of its
// own while the main thread goes on, or at once on the caller's thread when
// no thread can be had, so that a process at its thread limit still starts.
// Start side tasks only once the environment is settled (settleEnvironment
// in startEnvironment.h): they read it.

#include <functional>
#include <thread>

namespace platform {

class SideTask {
public:
    explicit SideTask(std::function<void()> work);
    // Waits for the work, as wait() does.
    ~SideTask();
    SideTask(const SideTask &) = delete;
    SideTask &operator=(const SideTask &) = delete;

    // Returns once the work is done.
    void wait();

private:
    std::thread thread_;
};

} // namespace platform
