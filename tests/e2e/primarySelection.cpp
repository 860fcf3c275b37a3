// SPDX-License-Identifier: GPL-3.0-or-later
// The X primary selection for the tests, as another program on the desktop
// holds it:
//   primarySelection own TEXT   selects TEXT, prints "owned", and keeps it
//                               until another program selects or it is killed
//   primarySelection read       prints what is selected now
// Run with QT_QPA_PLATFORM=xcb on the test display.

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QLatin1String("own")) {
        clipboard->setText(arguments[2], QClipboard::Selection);
        std::printf("owned\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (arguments.size() == 2 && arguments[1] == QLatin1String("read")) {
        std::printf("%s\n", clipboard->text(QClipboard::Selection).toUtf8().constData());
        return 0;
    }
    std::fprintf(stderr, "usage: primarySelection own TEXT | read\n");
    return 2;
}
