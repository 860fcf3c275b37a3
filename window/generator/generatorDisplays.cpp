// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generatorDisplays.h"

#include "generator/levelMeter.h"
#include "rounding.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor kScreenColour(53, 54, 60);
const QColor kTraceColour(0, 255, 0);
constexpr int kPenWidth = 2;

// Square caps: round ones cost ten times as much to draw, for a pixel's
// difference at the ends.
QPen displayPen(QColor colour)
{
    return QPen(colour, kPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

void drawTrace(QImage &screen, bool generatorOn, int32_t ton)
{
    QPainter painter(&screen);
    painter.fillRect(screen.rect(), kScreenColour);
    if (!generatorOn)
        return;
    // Higher tones show shorter waves.
    painter.setPen(displayPen(kTraceColour));
    QPoint from(0, 55);
    for (int i = 1; i <= screen.width() - 2; ++i) {
        const QPoint to(i, 55 + lab::roundToNearestEven(25 * std::sin(ton / 4000.0 * i)));
        painter.drawLine(from, to);
        from = to;
    }
}

QImage drawMeter(QSize size, bool generatorOn, int32_t amplitude, ClockRandom &random)
{
    QImage meter(size, QImage::Format_RGB32);
    meter.fill(kScreenColour);
    if (!generatorOn)
        return meter;
    QPainter painter(&meter);
    // The described model's 16 rows at most keep every component within
    // 0-255; the physical model's louder places go on at the ends of the range.
    const int rows = levelMeterRows(amplitude);
    int r = 255, g = 220, b = 120;
    int y = 92;
    for (int row = 0; row < rows; ++row) {
        painter.setPen(displayPen(QColor(r, g, b)));
        for (int x = 25; x <= 70; x += 15)
            painter.drawLine(x, y, x + 10, y);
        y -= 4;
        r = std::max(r - random.below(10), 0);
        g = std::max(g - random.below(10), 0);
        b = std::min(b + random.below(10), 255);
    }
    return meter;
}
