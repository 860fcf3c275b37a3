// SPDX-License-Identifier: GPL-3.0-or-later
// A small program for the display tests: it goes through the lab's life
// cycle (switch to 1024x768, close on a stop signal, restore the display)
// and writes every mouse and key event it gets to standard output, so the
// tests can see what the xdotool helpers delivered.

#include "displayModeFactory.h"
#include "screenMode.h"
#include "stopSignals.h"
#include "x11Platform.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>

#include <cstdio>

namespace {

void report(const char *format, auto... values)
{
    std::printf(format, values...);
    std::putchar('\n');
    std::fflush(stdout);
}

class ProbeWindow final : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::white); }

    void mousePressEvent(QMouseEvent *event) override { reportMouse("press", event); }
    void mouseMoveEvent(QMouseEvent *event) override { reportMouse("move", event); }
    void mouseReleaseEvent(QMouseEvent *event) override { reportMouse("release", event); }

    void keyPressEvent(QKeyEvent *event) override
    {
        report("key %d %s", event->key(), event->text().toUtf8().constData());
    }

private:
    static void reportMouse(const char *what, QMouseEvent *event)
    {
        const QPoint at = event->position().toPoint();
        report("%s %d %d %d", what, at.x(), at.y(), int(event->buttons()));
    }
};

} // namespace

int main(int argc, char **argv)
{
    platform::preferX11Platform();
    QGuiApplication application(argc, argv);

    const auto display = platform::createDisplayMode();
    const platform::ScreenSize saved = platform::currentScreenSize(*display);
    platform::SetScreenMode(*display, 1024, 768);

    platform::StopSignals stopSignals;
    ProbeWindow window;
    QObject::connect(&stopSignals, &platform::StopSignals::stopRequested, &window,
                     [&window](int signalNumber) {
                         report("stop %d", signalNumber);
                         window.close();
                     });
    window.setTitle(QStringLiteral("Проба платформы (xdotool)"));
    window.setPosition(40, 30);
    window.resize(400, 300);
    window.show();
    report("ready %s", qPrintable(QGuiApplication::platformName()));

    const int result = application.exec();
    platform::SetScreenMode(*display, saved.width, saved.height);
    report("closed");
    return result;
}
