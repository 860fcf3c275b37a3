// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every core kept busy for a bounded time: one spinning thread per core,
// each ending by itself at the deadline, or earlier when the object goes.

#include <chrono>
#include <stop_token>
#include <thread>
#include <vector>

namespace testsupport {

class BusyLoops {
public:
    explicit BusyLoops(std::chrono::milliseconds lasting)
    {
        const auto deadline = std::chrono::steady_clock::now() + lasting;
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned core = 0; core < cores; ++core)
            spinning_.emplace_back([deadline](std::stop_token stop) {
                volatile unsigned long turns = 0;
                while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline)
                    for (int i = 0; i < 10000; ++i)
                        turns = turns + 1;
            });
    }

private:
    std::vector<std::jthread> spinning_;
};

} // namespace testsupport
