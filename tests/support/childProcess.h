// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting programs from tests through QProcess: an argument list and no
// shell, the test's environment plus a few settings, and what QProcess leaves
// to its caller: standard output read line by line and the program's end
// waited for, each with a time limit, signals by number, and the signal that
// ended a program. Its pipes need a QCoreApplication in the test program
// (coreTestMain.cpp).

#include <QProcess>

#include <chrono>
#include <optional>
#include <string>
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

// A QProcess that kills its program if it still runs when it goes, so a failed
// test leaves nothing behind, and without QProcess's warning: tests leave
// their helper programs running on purpose.
class ChildProcess : public QProcess {
public:
    ~ChildProcess() override;
};

// What of the program's output the process keeps for reading; the rest it
// shares with the test.
enum class Capture { Nothing, Output, OutputAndErrors };

// argv[0] is looked up on PATH; standard input is /dev/null. False when the
// program cannot be started.
bool start(QProcess &process, const std::vector<std::string> &argv, const Environment &environment = {},
           Capture capture = Capture::Nothing);

// False once the program has ended (or never ran).
bool sendSignal(const QProcess &process, int signalNumber);

// The next line of captured output without its newline; empty when none came
// in time or the output ended.
std::optional<std::string> readLine(QProcess &process, std::chrono::milliseconds timeout);

// How the program ended; empty if it still runs after the time limit. What it
// wrote before it ended is all there to read.
std::optional<ProcessExit> waitForExit(QProcess &process, std::chrono::milliseconds timeout);

struct CommandResult {
    std::optional<ProcessExit> exit; // empty: it had to be killed
    std::string output;
    bool succeeded() const { return exit && exit->exitedWith(0); }
};

// Runs a short command to its end and collects its standard output.
CommandResult runCommand(const std::vector<std::string> &argv, const Environment &environment = {},
                         std::chrono::milliseconds timeout = 10s);

} // namespace testsupport
