// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchRays.h"

#include "paintBands.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstdlib>

namespace {

const QColor kRayColour(255, 0, 0);
constexpr int kRayWidth = 2;

// The pixels near the line, as a chain of small boxes along it, so that
// taking a ray away repaints only the strip it covered and not the whole
// rectangle it spans.
QRegion area(QLine line)
{
    constexpr int kStep = 32;
    constexpr int kMargin = kRayWidth + 1;
    const int steps = std::max(std::abs(line.dx()), std::abs(line.dy())) / kStep + 1;
    QRegion region;
    QPoint from = line.p1();
    for (int i = 1; i <= steps; ++i) {
        const QPoint to = line.p1() + (line.p2() - line.p1()) * i / steps;
        region += QRect(from, to).normalized().adjusted(-kMargin, -kMargin, kMargin, kMargin);
        from = to;
    }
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
