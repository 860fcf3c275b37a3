#include "benchRays.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kRayColour(255, 0, 0);
constexpr int kRayWidth = 2;

QRect area(QLine line)
{
    const int margin = kRayWidth;
    return QRect(line.p1(), line.p2()).normalized().adjusted(-margin, -margin, margin, margin);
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
    // The bench beneath has just been painted afresh in this region, so each
    // shown line is inverted once against the plain bench.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    painter.setPen(QPen(kRayColour, kRayWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLine &line : std::as_const(m_shown))
        painter.drawLine(line);
}
