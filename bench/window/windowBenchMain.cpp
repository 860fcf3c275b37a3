// SPDX-License-Identifier: GPL-3.0-or-later
// The window benchmarks run on Qt's offscreen platform unless told
// otherwise, in the Fusion style the program uses.

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
