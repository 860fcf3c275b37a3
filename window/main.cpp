// The lab: one window, the title page first, until "Закрыть" or the title
// bar's close button ends it.

#include "mainUnit.h"
#include "screenFit.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Интерференция звуковых волн"));
    // The same look on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));

    TForm1 Form1;
    ScreenFit fit(Form1);
    return app.exec();
}
