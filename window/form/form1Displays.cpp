// SPDX-License-Identifier: GPL-3.0-or-later
// The two small screens on the generator's picture: the waveform trace and
// the level meter. Each call redraws its whole screen: the trace from the
// selection, the meter from the amplitude the channels were last given.

#include "form/levelMeter.h"
#include "form/mainUnit.h"
#include "controls/pictureBox.h"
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

void TForm1::Graf()
{
    QImage &screen = Img_graf->picture();
    QPainter painter(&screen);
    painter.fillRect(screen.rect(), kScreenColour);
    if (benchState.generatorOn()) {
        // A sine of fixed height about the centre line; ton / 4000 radians
        // per pixel, so a higher tone shows shorter waves.
        painter.setPen(displayPen(kTraceColour));
        QPoint from(0, 55);
        for (int i = 1; i <= screen.width() - 2; ++i) {
            const QPoint to(i, 55 + lab::roundToNearestEven(25 * std::sin(benchState.selection().ton / 4000.0 * i)));
            painter.drawLine(from, to);
            from = to;
        }
    }
    painter.end();
    Img_graf->update();
}

void TForm1::urov()
{
    // Drawn off screen and shown in whole; only the rows of bars change from
    // one move to the next, so only those are repainted.
    QImage meter(Img_ur->picture().size(), QImage::Format_RGB32);
    meter.fill(kScreenColour);
    if (benchState.generatorOn()) {
        QPainter painter(&meter);
        // One row of four bars per 500 units of amplitude, from the bottom
        // up, warm yellow drifting to a random shade. The described model's
        // 16 rows at most keep every component within 0-255; the physical
        // model's louder places go on at the ends of the range.
        const int rows = levelMeterRows(benchState.playedAmplitude());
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
    }
    Img_ur->showPicture(meter);
}
