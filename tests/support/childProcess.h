// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting programs from tests with fork and exec: an argument list and no
// shell, the test's environment plus a few settings, standard output read
// back line by line, signals, and waiting with a time limit.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

using namespace std::chrono_literals;

// How a program ended: its exit code, or the signal that ended it.
struct ProcessExit {
    int code = -1;
    int signal = 0;
    bool exitedWith(int expected) const { return signal == 0 && code == expected; }
};

// NAME=value settings that override the test's own environment.
using Environment = std::vector<std::string>;

class ChildProcess {
public:
    ChildProcess() = default;
    // Kills the program if it still runs, so a failed test leaves nothing behind.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // What of the program's output is kept for readLine and readAll; the
    // rest it shares with the test.
    enum class Capture { Nothing, Output, OutputAndErrors };

    // argv[0] is looked up on PATH. False when the program cannot be started.
    bool start(const std::vector<std::string> &argv, const Environment &environment = {},
               Capture capture = Capture::Nothing);

    pid_t pid() const { return pid_; }
    // True until waitForExit has seen the program end.
    bool running() const { return pid_ > 0 && !exit_; }
    bool sendSignal(int signalNumber) const;

    // The next line of captured output without its newline; empty when none
    // came in time or the output ended.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout);
    // All captured output up to its end, or what came before the time limit.
    std::string readAll(std::chrono::milliseconds timeout);

    // How the program ended; empty if it still runs after the time limit.
    std::optional<ProcessExit> waitForExit(std::chrono::milliseconds timeout);

private:
    bool fillBuffer(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
    std::optional<ProcessExit> exit_;
};

struct CommandResult {
    std::optional<ProcessExit> exit; // empty: it had to be killed
    std::string output;
    bool succeeded() const { return exit && exit->exitedWith(0); }
};

// Runs a short command to its end and collects its standard output.
CommandResult runCommand(const std::vector<std::string> &argv, const Environment &environment = {},
                         std::chrono::milliseconds timeout = 10s);

// The full path of an executable found on PATH, or empty.
std::string findOnPath(const std::string &name);

} // namespace testsupport
