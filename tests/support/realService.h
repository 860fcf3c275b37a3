// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that need a real server (the private PulseAudio server, the Xorg
// display) call this first. Without the server a local run skips; under CI a
// missing server is a failure, so a broken service start can never pass.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace testsupport {

inline bool runningUnderCi()
{
    const char *ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// The value of an environment variable that names a started service, or empty.
inline std::string serviceVariable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Whether ALSA sees a sound card, whose default device stays when no sound
// server answers.
inline bool machineHasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    return cards && std::getline(cards, line) && line.find("no soundcards") == std::string::npos;
}

} // namespace testsupport

// Use inside a TEST body: returns from it when the service is missing.
#define REQUIRE_REAL_SERVICE(available, what)                                        \
    do {                                                                             \
        if (!(available)) {                                                          \
            if (testsupport::runningUnderCi())                                       \
                FAIL() << (what) << " is not running, and CI needs it";              \
            else                                                                     \
                GTEST_SKIP() << (what) << " is not running; start it with scripts/run-tests.sh"; \
        }                                                                            \
    } while (0)
