// SPDX-License-Identifier: GPL-3.0-or-later
#include "detachedStart.h"

#include "childReaper.h"

#include <csignal>
#include <spawn.h>

namespace platform {
namespace {

std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// What posix_spawn sets up in the child, released however the start ends.
struct SpawnSettings {
    SpawnSettings()
    {
        posix_spawnattr_init(&attributes);
        posix_spawn_file_actions_init(&actions);
    }
    ~SpawnSettings()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSettings(const SpawnSettings &) = delete;
    SpawnSettings &operator=(const SpawnSettings &) = delete;

    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
};

} // namespace

bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::vector<std::string> &environment)
{
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    std::vector<char *> argPointers = pointersTo(argv);
    std::vector<char *> envPointers = pointersTo(envp);

    SpawnSettings settings;
    // Handlers are reset by exec, but ignored signals and the mask would pass
    // on; a session of its own keeps it out of the lab's terminal signals.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    if (posix_spawnattr_setsigdefault(&settings.attributes, &all) != 0
        || posix_spawnattr_setsigmask(&settings.attributes, &none) != 0
        || posix_spawnattr_setflags(&settings.attributes,
                                    POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID)
               != 0
        || posix_spawn_file_actions_addclosefrom_np(&settings.actions, 3) != 0)
        return false;

    pid_t child = -1;
    // glibc reports a failed exec here, as posix_spawn's result.
    if (posix_spawn(&child, argPointers[0], &settings.actions, &settings.attributes, argPointers.data(),
                    envPointers.data())
        != 0)
        return false;
    childReaper::adopt(child);
    return true;
}

} // namespace platform
