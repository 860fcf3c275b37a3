// SPDX-License-Identifier: GPL-3.0-or-later
// What the X server shows of a window, as another program sees it:
//   windowColours WINDOW X,Y,W,H...   prints, for each rectangle of the
//                                     window's client area, its mean red,
//                                     green and blue on a line of their own
// Run with QT_QPA_PLATFORM=xcb on the test display.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isWindow = false;
    const WId window = arguments.value(1).toULongLong(&isWindow);
    if (arguments.size() < 3 || !isWindow) {
        std::fprintf(stderr, "usage: windowColours WINDOW X,Y,W,H...\n");
        return 2;
    }
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.isNull()) {
        std::fprintf(stderr, "window %llu could not be read\n", static_cast<unsigned long long>(window));
        return 1;
    }
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QStringList parts = arguments[i].split(QLatin1Char(','));
        const QRect area = parts.size() == 4 ? QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt())
                                             : QRect();
        if (area.isEmpty() || !shown.rect().contains(area)) {
            std::fprintf(stderr, "%s is not a rectangle inside the window\n", qPrintable(arguments[i]));
            return 2;
        }
        double sum[3] = {};
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                sum[0] += qRed(pixel);
                sum[1] += qGreen(pixel);
                sum[2] += qBlue(pixel);
            }
        const double count = double(area.width()) * area.height();
        std::printf("%.2f %.2f %.2f\n", sum[0] / count, sum[1] / count, sum[2] / count);
    }
    return 0;
}
