// SPDX-License-Identifier: GPL-3.0-or-later
#include "childProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <unistd.h>

// Starts programs with fork and exec, collects their output through a pipe and reaps them with
// waitpid. A successful start leaves the parent with the pid and, if output is captured, the
// pipe's read end. Only fillBuffer reads that pipe; readLine and readAll both take from buffered_,
// so bytes that one call does not use remain for the next. waitForExit stores the end in exit_,
// which turns running() false. Time limits become steady-clock deadlines, so repeated waits inside
// one call share a single budget.
extern char **environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Without a '=' the search gives npos and substr returns the whole string, so such an entry counts
// as its own name.
std::string nameOf(const std::string &setting)
{
    return setting.substr(0, setting.find('='));
}

std::vector<std::string> mergedEnvironment(const Environment &overrides)
{
    std::vector<std::string> merged;
    for (char **entry = environ; *entry; ++entry) {
        const std::string setting(*entry);
        const bool overridden = std::any_of(overrides.begin(), overrides.end(),
                                            [&](const std::string &o) { return nameOf(o) == nameOf(setting); });
        // An inherited entry is dropped, not left beside its override, so the child does not see
        // both: HOME=/a inherited and HOME=/b given leaves only HOME=/b.
        if (!overridden)
            merged.push_back(setting);
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// The pointers lead into the strings' own storage, so the vector must stay alive and unchanged
// until execve. The closing null marks the end of the list for it.
std::vector<char *> pointersTo(std::vector<std::string> &strings)
{
    std::vector<char *> pointers;
    for (std::string &s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

ProcessExit decode(int status)
{
    // WEXITSTATUS has a meaning only after a normal exit, so the signal is asked for first. "exit
    // 3" becomes {3, 0}, an end by SIGTERM {-1, SIGTERM}.
    if (WIFSIGNALED(status))
        return {-1, WTERMSIG(status)};
    return {WEXITSTATUS(status), 0};
}

int millisecondsUntil(Clock::time_point deadline)
{
    // Held at zero because poll takes a negative timeout as a wait without limit.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<long long>(0, left.count()));
}

} // namespace

std::string findOnPath(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t begin = 0;
    // The <= lets an empty last entry count. For "/bin:" the second round starts at 5, the
    // string's size, and its empty piece stands for the current directory; begin then becomes 6
    // and the loop ends.
    while (begin <= dirs.size()) {
        const std::size_t end = std::min(dirs.find(':', begin), dirs.size());
        const std::string dir = dirs.substr(begin, end - begin);
        const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        begin = end + 1;
    }
    return {};
}

ChildProcess::~ChildProcess()
{
    // The wait after the kill reaps the child, which would otherwise remain a zombie as long as
    // the test process lives. Its limit keeps the destructor from hanging.
    if (running()) {
        ::kill(pid_, SIGKILL);
        waitForExit(5s);
    }
    if (output_ != -1)
        ::close(output_);
}

bool ChildProcess::start(const std::vector<std::string> &argv, const Environment &environment,
                         Capture capture)
{
    const bool captureOutput = capture != Capture::Nothing;
    if (pid_ > 0 || argv.empty())
        return false;
    const std::string program = findOnPath(argv[0]);
    if (program.empty())
        return false;

    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls are allowed in a threaded test.
    std::vector<std::string> arguments = argv;
    std::vector<std::string> settings = mergedEnvironment(environment);
    std::vector<char *> argPointers = pointersTo(arguments);
    std::vector<char *> envPointers = pointersTo(settings);
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's original ends out of the started program. The copies made by
    // dup2 do not carry the flag, so standard output and error survive the exec.
    if (captureOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    const pid_t pid = ::fork();
    if (pid == 0) {
        if (devNull != -1)
            ::dup2(devNull, STDIN_FILENO);
        if (captureOutput)
            ::dup2(pipeEnds[1], STDOUT_FILENO);
        if (capture == Capture::OutputAndErrors)
            ::dup2(pipeEnds[1], STDERR_FILENO);
        ::execve(program.c_str(), argPointers.data(), envPointers.data());
        ::_exit(127);
    }
    if (devNull != -1)
        ::close(devNull);
    // The parent must give up the write end: while it held one, reading would never come to the
    // end of the output.
    if (captureOutput) {
        ::close(pipeEnds[1]);
        if (pid < 0)
            ::close(pipeEnds[0]);
        else
            output_ = pipeEnds[0];
    }
    if (pid < 0)
        return false;
    pid_ = pid;
    return true;
}

bool ChildProcess::sendSignal(int signalNumber) const
{
    return running() && ::kill(pid_, signalNumber) == 0;
}

bool ChildProcess::fillBuffer(Clock::time_point deadline)
{
    if (output_ == -1)
        return false;
    pollfd waiting{output_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, millisecondsUntil(deadline));
    // A timeout leaves output_ open, so a later call can go on reading. Only the end of the output
    // or a failed read closes it.
    if (ready <= 0)
        return false;
    char chunk[4096];
    const ssize_t count = ::read(output_, chunk, sizeof chunk);
    if (count <= 0) {
        ::close(output_);
        output_ = -1;
        return false;
    }
    buffered_.append(chunk, static_cast<std::size_t>(count));
    return true;
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        // The buffer is searched before the pipe is read, so a line that has already arrived is
        // returned even with no time left or after the pipe was closed. If "one\ntwo\n" came in
        // one read, it serves two calls.
        const std::size_t newline = buffered_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        if (!fillBuffer(deadline))
            return std::nullopt;
    }
}

std::string ChildProcess::readAll(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (fillBuffer(deadline)) {
    }
    return std::exchange(buffered_, std::string());
}

std::optional<ProcessExit> ChildProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // A child can be reaped only once, so the first result is kept and given again on later calls.
    if (exit_ || pid_ <= 0)
        return exit_;
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            exit_ = decode(status);
            return exit_;
        }
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        // Checked only after waitpid has been asked, so a limit of zero still gives a true answer
        // to whether the program has ended.
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
}

CommandResult runCommand(const std::vector<std::string> &argv, const Environment &environment,
                         std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    ChildProcess child;
    if (!child.start(argv, environment, ChildProcess::Capture::Output))
        return {};
    CommandResult result;
    // The output is read before the exit is awaited: a program that fills the pipe would block on
    // its write and never end if nobody read. Both steps share one deadline, so 9 s of reading out
    // of 10 leave 1 s for the exit. If the program still runs then, the destructor of child kills
    // it on return.
    result.output = child.readAll(timeout);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    result.exit = child.waitForExit(std::max(left, 0ms));
    return result;
}

} // namespace testsupport
