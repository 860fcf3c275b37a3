// SPDX-License-Identifier: GPL-3.0-or-later
#include "childReaper.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::childReaper {
namespace {

struct Adopted {
    std::atomic<pid_t> pid{0};
    std::atomic<const char *> endNotice{nullptr};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<const char *>::is_always_lock_free);

// Calculators come one per click; a pupil who opens more than this at once
// leaves the rest to be reaped when the lab ends.
Adopted adopted[32];

// Async-signal-safe: runs in the handler, and once after each adoption for
// a child that ended before it was in the table.
void reapEnded()
{
    const int savedErrno = errno;
    for (Adopted &child : adopted) {
        pid_t pid = child.pid.load();
        if (pid <= 0 || ::waitpid(pid, nullptr, WNOHANG) != pid)
            continue;
        const char *notice = child.endNotice.exchange(nullptr);
        if (child.pid.compare_exchange_strong(pid, 0) && notice)
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, notice, std::strlen(notice));
    }
    errno = savedErrno;
}

extern "C" void onChildEnded(int)
{
    reapEnded();
}

void installHandler()
{
    struct sigaction action = {};
    action.sa_handler = &onChildEnded;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    ::sigaction(SIGCHLD, &action, nullptr);
}

} // namespace

bool adopt(pid_t child, const char *endNotice)
{
    static std::once_flag installed;
    std::call_once(installed, installHandler);
    for (Adopted &slot : adopted) {
        pid_t free = 0;
        if (slot.pid.load() != 0)
            continue;
        // The notice first: the handler reads it once it sees the pid.
        slot.endNotice.store(endNotice);
        if (slot.pid.compare_exchange_strong(free, child)) {
            reapEnded();
            return true;
        }
    }
    return false;
}

} // namespace platform::childReaper
