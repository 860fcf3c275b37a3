// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the lab's start: a bare Qt Widgets window of the lab's
// size and title, with nothing in it, until it is ended. With --text it
// shows one line in the lab's font as well, so that it also pays for what
// any window that shows a word pays: the font database and a font file.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Интерференция звуковых волн"));
    window.resize(992, 664);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto *line = new QLabel(QStringLiteral("Лабораторная работа"), &window);
        line->setFont(QFont(QStringLiteral("Arial"), 16));
        line->move(144, 16);
        line->adjustSize();
    }
    window.show();
    return app.exec();
}
