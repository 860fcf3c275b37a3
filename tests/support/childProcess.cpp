// SPDX-License-Identifier: GPL-3.0-or-later
#include "childProcess.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>

#include <csignal>

namespace testsupport {
namespace {

int millisecondsOf(std::chrono::milliseconds timeout)
{
    return static_cast<int>(std::max(timeout, 0ms).count());
}

QProcess::ProcessChannelMode channelModeFor(Capture capture)
{
    switch (capture) {
    case Capture::Nothing:
        return QProcess::ForwardedChannels;
    case Capture::Output:
        return QProcess::ForwardedErrorChannel;
    case Capture::OutputAndErrors:
        break;
    }
    return QProcess::MergedChannels;
}

} // namespace

ChildProcess::~ChildProcess()
{
    if (state() != NotRunning) {
        kill();
        waitForFinished(5000);
    }
}

bool start(QProcess &process, const std::vector<std::string> &argv, const Environment &environment,
           Capture capture)
{
    if (argv.empty() || process.state() != QProcess::NotRunning)
        return false;
    QProcessEnvironment settings = QProcessEnvironment::systemEnvironment();
    for (const std::string &setting : environment) {
        const std::size_t equals = setting.find('=');
        settings.insert(QString::fromStdString(setting.substr(0, equals)),
                        QString::fromStdString(equals == std::string::npos ? std::string() : setting.substr(equals + 1)));
    }
    process.setProcessEnvironment(settings);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(channelModeFor(capture));
    QStringList arguments;
    for (auto argument = argv.begin() + 1; argument != argv.end(); ++argument)
        arguments.append(QString::fromStdString(*argument));
    process.start(QString::fromStdString(argv.front()), arguments);
    return process.waitForStarted();
}

bool sendSignal(const QProcess &process, int signalNumber)
{
    return process.state() == QProcess::Running && ::kill(static_cast<pid_t>(process.processId()), signalNumber) == 0;
}

std::optional<std::string> readLine(QProcess &process, std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (!process.canReadLine()) {
        // False also when the program has ended; what it wrote is read by then.
        if (!process.waitForReadyRead(millisecondsOf(std::chrono::milliseconds(deadline.remainingTime())))
            && !process.canReadLine())
            return std::nullopt;
    }
    QByteArray line = process.readLine();
    line.chop(1);
    return line.toStdString();
}

std::optional<ProcessExit> waitForExit(QProcess &process, std::chrono::milliseconds timeout)
{
    if (process.program().isEmpty() || process.error() == QProcess::FailedToStart)
        return std::nullopt; // it never ran
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(millisecondsOf(timeout)))
        return std::nullopt;
    // Of a program a signal ended, QProcess keeps the signal's number as the
    // exit code (forkfd's si_status); the support test checks that.
    if (process.exitStatus() == QProcess::CrashExit)
        return ProcessExit{-1, process.exitCode()};
    return ProcessExit{process.exitCode(), 0};
}

CommandResult runCommand(const std::vector<std::string> &argv, const Environment &environment,
                         std::chrono::milliseconds timeout)
{
    ChildProcess process;
    if (!start(process, argv, environment, Capture::Output))
        return {};
    CommandResult result;
    result.exit = waitForExit(process, timeout);
    result.output = process.readAllStandardOutput().toStdString();
    return result;
}

} // namespace testsupport
