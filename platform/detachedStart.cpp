// SPDX-License-Identifier: GPL-3.0-or-later
#include "detachedStart.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Marks every descriptor from 3 on close-on-exec, so they are gone in the
// program while the pipe that reports a failed exec still works until then.
// Only async-signal-safe calls: this runs between fork and exec.
void closeOnExecFromThree(int descriptorLimit)
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    for (int fd = 3; fd < descriptorLimit; ++fd)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
}

void restoreDefaultSignals()
{
    // Handlers are reset by exec, but ignored signals and the mask would pass on.
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        ::signal(signalNumber, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

} // namespace

bool startDetached(const std::string &program, const std::vector<std::string> &arguments,
                   const std::vector<std::string> &environment)
{
    // Everything is prepared before fork: the lab runs threads, so the child
    // may only make async-signal-safe calls.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    std::vector<char *> argPointers = pointersTo(argv);
    std::vector<char *> envPointers = pointersTo(envp);
    rlimit limit{};
    const int descriptorLimit =
        ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536 ? int(limit.rlim_cur) : 65536;

    // The program writes errno here if exec fails; end of file means it ran.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;

    const pid_t child = ::fork();
    if (child == 0) {
        // Forking twice hands the program to init, so the lab never has to
        // reap it, and setsid keeps it out of the lab's terminal signals.
        ::setsid();
        const pid_t program = ::fork();
        if (program == 0) {
            restoreDefaultSignals();
            closeOnExecFromThree(descriptorLimit);
            ::execve(argPointers[0], argPointers.data(), envPointers.data());
            const int error = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
            ::_exit(127);
        }
        ::_exit(program < 0 ? 1 : 0);
    }
    ::close(report[1]);
    if (child < 0) {
        ::close(report[0]);
        return false;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

} // namespace platform
