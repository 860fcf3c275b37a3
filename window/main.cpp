// SPDX-License-Identifier: GPL-3.0-or-later
// The lab: one window, the title page first, until "Закрыть", the title
// bar's close button or a stop signal ends it.

#include "accessibility/accessibleControls.h"
#include "classroom/classView.h"
#include "fontConfigWarmUp.h"
#include "settings/commandLine.h"
#include "settings/labSettings.h"
#include "form/mainUnit.h"
#include "graphicalSession.h"
#include "lostDisplayExit.h"
#include "modeKeeper.h"
#include "oneLab.h"
#include "sideTask.h"
#include "controls/screenFit.h"
#include "startEnvironment.h"
#include "stopSignals.h"
#include "systemServices.h"
#include "x11Platform.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// The teacher's view of a class's folder, alone: no bench, no display mode.
int showClassView(int argc, char *argv[], const LabOptions &options, const LabSettings &settings)
{
    platform::preferX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("interference"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.schoollab.interference"));
    const LabTexts texts = installLanguage(options.language);
    QApplication::setStyle(QStringLiteral("Fusion"));
    ClassView view(options.classFolder, classMarking(settings));
    view.show();
    return app.exec();
}

// The settings of this run: the files', what is wrong with them, and what
// of the command line's is refused.
struct SettingsRead {
    LabSettings settings;
    QStringList problems;
    QString refused;
};

SettingsRead readSettings(const LabOptions &options)
{
    SettingsRead read;
    read.settings = readLabSettings(SettingsFiles::standard(), read.problems);
    read.refused = applyCommandLine(read.settings, options.teacherChoices);
    return read;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before the lab sets anything: the calculator gets the user's environment.
    platform::keepStartEnvironment();
    const LabOptions options = readCommandLine(argc, argv);
    // Read here once and handed to the window, the command line's choices over the files'.
    SettingsRead read = readSettings(options);
    if (!read.problems.isEmpty() || !read.refused.isEmpty()) {
        // What is wrong is said in the lab's language, which needs an
        // application to hold it (a core one needs no display): read again
        // in it. Only then, as starting one costs the start time.
        QCoreApplication console(argc, argv);
        const LabTexts texts = installLanguage(options.language);
        read = readSettings(options);
        for (const QString &problem : read.problems)
            std::fprintf(stderr, "%s\n", problem.toUtf8().constData());
        if (!read.refused.isEmpty()) {
            std::fprintf(stderr, "%s\n", read.refused.toUtf8().constData());
            return 2;
        }
    }
    const LabSettings &settings = read.settings;
    if (!platform::graphicalSessionAvailable())
        return platform::reportNoGraphicalSession();
    if (!options.classFolder.isEmpty())
        return showClassView(argc, argv, options, settings);
    // While the program has one thread: the watchdog that puts the display
    // mode back however the program ends.
    platform::modeKeeper::start();
    platform::preferX11Platform();
    platform::settleEnvironment();
    // Meanwhile Qt connects to the display, one thread does the single-lab
    // check, on an X connection of its own, then reads the font configuration.
    std::optional<platform::OneLab> oneLab;
    platform::SideTask beside([&oneLab] {
        oneLab.emplace();
        platform::warmUpFontConfig();
    });
    QApplication app(argc, argv);

    // A second start on this display shows the running lab instead.
    beside.wait();
    if (oneLab->anotherRuns()) {
        oneLab->raiseRunningWindow();
        return 0;
    }
    platform::modeKeeper::recordUnder(oneLab->displayKey());

    // Before a screen reader first asks for the program by its name.
    accessibility::installAccessibleControls();
    // The window class docks match to the launcher (StartupWMClass); no display
    // name, which Qt would append to every window title.
    QApplication::setApplicationName(QStringLiteral("interference"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.schoollab.interference"));
    const LabTexts texts = installLanguage(options.language);
    // The same look on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));

    // Caught before the window exists; a stop during start-up is answered
    // once the event loop runs, or by the watchdog should it not run.
    platform::StopSignals stopSignals(&platform::modeKeeper::restoreNow);

    // Made before the window and kept past it: the window uses them to its end.
    // The display mode works on the lock's X connection, saving a second one.
    platform::SystemServices system(oneLab->x11Connection());
    if (options.keepDisplay)
        system.screenMode().leaveScreenModeAlone();

    TForm1 Form1(SoundOutput{}, system.services(), settings);
    ScreenFit fit(Form1, Form1.screenArea());
    QWidget *shown = fit.shownWindow();
    oneLab->publishWindow(shown->winId());

    // A stop from outside closes the window the normal way, so the tone
    // stops; the display comes back first, since a repeated signal may end
    // the program while it waits for the tone to stop.
    stopSignals.whenRequested(shown, [shown, &screenMode = system.screenMode()] {
        screenMode.restoreScreenMode();
        shown->close();
    });
    platform::LostDisplayExit lostDisplay([&Form1] { Form1.stopAudioThread(); });
    return app.exec();
}
