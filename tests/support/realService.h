// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that need a real server (the private PulseAudio server, the Xorg
// display) call this first; CTest's fixtures start the servers. Without the server a local run skips; under CI a
// missing server is a failure, so a broken service start can never pass.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace testsupport {

inline bool runningUnderCi()
{
    const char *ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// Where CTest's service fixtures (tests/CMakeLists.txt) leave, for each
// server, its variables (NAME.env) or why it did not start (NAME.failed).
inline std::filesystem::path servicesFolder()
{
    const char *given = std::getenv("INTERFERENCE_TEST_SERVICES");
    return given && *given ? std::filesystem::path(given) : std::filesystem::path(INTERFERENCE_TEST_SERVICES);
}

// The value of a variable that names a started service: from the
// environment, else as a fixture wrote it; empty when neither has it. A
// value from a fixture is put into the environment too, so that the
// programs a test starts (pactl, the lab) reach the same server.
inline std::string serviceVariable(const char *name)
{
    if (const char *value = std::getenv(name))
        return value;
    std::error_code missing;
    const std::string prefix = std::string(name) + "=";
    for (const auto &entry : std::filesystem::directory_iterator(servicesFolder(), missing)) {
        if (entry.path().extension() != ".env")
            continue;
        std::ifstream lines(entry.path());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(prefix)) {
                const std::string value = line.substr(prefix.size());
                setenv(name, value.c_str(), 0);
                return value;
            }
    }
    return {};
}

// Why the fixtures' servers that did not start failed, one per line.
inline std::string serviceStartFailures()
{
    std::string failures;
    std::error_code missing;
    for (const auto &entry : std::filesystem::directory_iterator(servicesFolder(), missing)) {
        if (entry.path().extension() != ".failed")
            continue;
        std::ifstream reason(entry.path());
        for (std::string line; std::getline(reason, line);)
            failures += line + "\n";
    }
    return failures;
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
                GTEST_SKIP() << (what) << " is not running; "                        \
                             << (testsupport::serviceStartFailures().empty()          \
                                     ? "ctest starts it for the tests that require it" \
                                     : testsupport::serviceStartFailures());           \
        }                                                                            \
    } while (0)

// Use inside a TEST body that needs root (a mount, a second user): returns
// from it without root, failing under CI, which runs as root.
#define REQUIRE_ROOT(what)                                                          \
    do {                                                                            \
        if (::geteuid() != 0) {                                                     \
            if (testsupport::runningUnderCi())                                      \
                FAIL() << (what) << " needs root, and CI must run it";              \
            else                                                                    \
                GTEST_SKIP() << (what) << " needs root";                            \
        }                                                                           \
    } while (0)
