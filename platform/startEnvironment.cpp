// SPDX-License-Identifier: GPL-3.0-or-later
#include "startEnvironment.h"

#include <cstdlib>
#include <optional>

extern char **environ;

namespace platform {
namespace {

// An empty optional means nothing was kept, which differs from a kept environment without entries.
std::optional<std::vector<std::string>> &kept()
{
    static std::optional<std::vector<std::string>> environment;
    return environment;
}

} // namespace

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> settings;
    for (char **entry = environ; entry && *entry; ++entry)
        settings.emplace_back(*entry);
    return settings;
}

void keepStartEnvironment()
{
    kept() = currentEnvironment();
}

std::vector<std::string> startEnvironment()
{
    return kept() ? *kept() : currentEnvironment();
}

// A, DESKTOP_STARTUP_ID, B becomes A, B, DESKTOP_STARTUP_ID; a name that is not set is not added.
void settleEnvironment()
{
    // setenv adds a new name at the end.
    for (const char *name : {"DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN"}) {
        if (const char *value = std::getenv(name)) {
            // Copied first, because value points into the entry that unsetenv takes out.
            const std::string kept = value;
            ::unsetenv(name);
            ::setenv(name, kept.c_str(), 1);
        }
    }
}

} // namespace platform
