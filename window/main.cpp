// The lab: one window, the title page first, until "Закрыть", the title
// bar's close button or a stop signal ends it.

#include "mainUnit.h"
#include "qtTranslations.h"
#include "platform/graphicalSession.h"
#include "platform/startEnvironment.h"
#include "platform/stopSignals.h"
#include "platform/x11Platform.h"
#include "screenFit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the lab sets anything: the calculator gets the user's environment.
    platform::keepStartEnvironment();
    if (!platform::graphicalSessionAvailable())
        return platform::reportNoGraphicalSession();
    platform::preferX11Platform();
    QApplication app(argc, argv);
    // The name, not a display name, which Qt would append to every window title.
    QApplication::setApplicationName(QStringLiteral("Интерференция звуковых волн"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.schoollab.interference"));
    const auto qtTexts = installQtTranslations(); // the edits' menu, the OK buttons
    // The same look on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));

    // A stop from outside closes the window the normal way, so the tone
    // stops and the display size comes back.
    platform::StopSignals stopSignals;

    TForm1 Form1;
    ScreenFit fit(Form1);
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, fit.shownWindow(), &QWidget::close);
    return app.exec();
}
