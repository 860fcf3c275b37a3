/*
 * Starts the desktop's calculator as a separate process and keeps the one Calculator object the
 * program uses. Both calculator() and installCalculator() go through a single slot, which builds a
 * SystemCalculator on the first get() and again on the next get() after nullptr was installed.
 */
#include "calculator.h"

#include "serviceSlot.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

std::unique_ptr<Calculator> makeSystemCalculator()
{
    return std::make_unique<SystemCalculator>();
}

ServiceSlot<Calculator> &calculatorSlot()
{
    static ServiceSlot<Calculator> slot(&makeSystemCalculator);
    return slot;
}

} // namespace

bool SystemCalculator::start()
{
#if defined(Q_OS_WIN)
    return QProcess::startDetached(QStringLiteral("calc.exe"), {});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"),
                                   {QStringLiteral("-a"), QStringLiteral("Calculator")});
#else
    // Desktops first, the bare X11 one last.
    static const QStringList candidates{
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
        QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
        QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc"),
    };
    for (const QString &name : candidates) {
        const QString program = QStandardPaths::findExecutable(name);
        // The first name found decides the result: if that program is there but does not start,
        // false is returned and the later names are not tried.
        if (!program.isEmpty())
            return QProcess::startDetached(program, {});
    }
    return false;
#endif
}

Calculator &calculator()
{
    return calculatorSlot().get();
}

std::unique_ptr<Calculator> installCalculator(std::unique_ptr<Calculator> replacement)
{
    return calculatorSlot().install(std::move(replacement));
}

} // namespace platform
