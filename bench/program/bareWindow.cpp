// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the lab's start: a bare Qt Widgets window of the lab's
// size and title, with nothing in it, until it is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Интерференция звуковых волн"));
    window.resize(992, 664);
    window.show();
    return app.exec();
}
