// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator.h"

#include "startEnvironment.h"

#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
#include <QProcess>
#else
#include "detachedStart.h"

#include <QFile>
#include <QStandardPaths>
#endif

namespace platform {
namespace {

CalculatorStart startedIf(bool started)
{
    return started ? CalculatorStart::Started : CalculatorStart::Failed;
}

} // namespace

SystemCalculator::SystemCalculator()
    : environment_(startEnvironment())
{
}

SystemCalculator::SystemCalculator(std::vector<std::string> environment)
    : environment_(std::move(environment))
{
}

// Windows and macOS hand the launch to Qt without environment_ and report any failure as Failed;
// NotInstalled can come only from the search in the last branch.
CalculatorStart SystemCalculator::start()
{
#if defined(Q_OS_WIN)
    return startedIf(QProcess::startDetached(QStringLiteral("calc.exe"), {}));
#elif defined(Q_OS_MACOS)
    // The result tells whether the open command started, not whether the application did.
    return startedIf(QProcess::startDetached(QStringLiteral("open"),
                                             {QStringLiteral("-a"), QStringLiteral("Calculator")}));
#else
    // The array's order is the preference. The first program found settles the result: if it fails
    // to start, the later ones are not tried.
    for (const CalculatorProgram &candidate : kLinuxCalculators) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(candidate.program));
        // findExecutable gives an empty string when PATH has no such program; otherwise its full
        // path is passed on in the file system's encoding.
        if (!program.isEmpty())
            return startedIf(startDetached(QFile::encodeName(program).toStdString(), {}, environment_));
    }
    return CalculatorStart::NotInstalled;
#endif
}

} // namespace platform
