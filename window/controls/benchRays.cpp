// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/benchRays.h"

#include "controls/paintBands.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>

#include <algorithm>

namespace {

const QColor kRayColour(255, 0, 0);
constexpr int kRayWidth = 2;

// The pixels near the line, as one box per band of rows that spans what the
// line covers in those rows, so that taking a ray away repaints only the
// strip it covered. The bands keep to fixed rows of the widget: the strips of
// two rays from the same loudspeaker then join into one box per band.
QRegion area(QLine line)
{
    constexpr int kRows = 16;
    constexpr int kMargin = kRayWidth + 1;
    const QPoint top = line.p1().y() <= line.p2().y() ? line.p1() : line.p2();
    const QPoint bottom = top == line.p1() ? line.p2() : line.p1();
    const auto xAt = [&](int y) {
        if (bottom.y() == top.y())
            return y <= top.y() ? top.x() : bottom.x();
        y = std::clamp(y, top.y(), bottom.y());
        return top.x() + (bottom.x() - top.x()) * (y - top.y()) / (bottom.y() - top.y());
    };
    const int first = top.y() - kMargin;
    const int last = bottom.y() + kMargin;
    // One box per band, top to bottom: a region's own form, taken as it is.
    QVarLengthArray<QRect, 32> boxes;
    for (int band = first - ((first % kRows) + kRows) % kRows; band <= last; band += kRows) {
        const int from = std::max(band, first), to = std::min(band + kRows - 1, last);
        const int a = xAt(from - kMargin), b = xAt(to + kMargin);
        boxes.append(QRect(QPoint(std::min(a, b) - kMargin - 1, from), QPoint(std::max(a, b) + kMargin + 1, to)));
    }
    QRegion region;
    region.setRects(boxes.constData(), int(boxes.size()));
    return region;
}

} // namespace

BenchRays::BenchRays(QWidget *bench)
    : QWidget(bench)
{
    setObjectName("BenchRays");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(bench->rect());
}

void BenchRays::drawLine(QLine line)
{
    if (!m_shown.removeOne(line))
        m_shown.append(line);
    update(area(line));
}

void BenchRays::clear()
{
    for (const QLine &line : std::as_const(m_shown))
        update(area(line));
    m_shown.clear();
}

void BenchRays::paintEvent(QPaintEvent *event)
{
    if (m_shown.isEmpty())
        return;
    // Wherever this paint reaches, the bench beneath has just been painted
    // afresh, so each shown line inverts the plain bench once.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(kRayColour, kRayWidth));
    // Qt clips a line to the painted area anyway, so a band's edge moves a
    // pixel of it no more than the edge of any repaint does.
    forEachBand(event->rect(), [&](QRect band) {
        painter.setClipRect(band);
        for (const QLine &line : std::as_const(m_shown))
            painter.drawLine(line);
    });
}
