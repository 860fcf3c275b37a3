// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalPlot.h"

#include "benchReading.h"
#include "journal/journalTexts.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <map>

namespace {

// Given out by a label's index and reused from the start after the sixth: index 6 takes the first
// colour again.
constexpr QColor kColours[] = {{200, 0, 0}, {0, 90, 200}, {0, 140, 0}, {170, 0, 170}, {200, 120, 0}, {0, 150, 150}};
constexpr int kRail = lab::kRailLength;

// Its texts, in a context lupdate can see.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(JournalPlot)
};

} // namespace

// Draws in three passes: group the points by frequency and find the loudest, draw the axes scaled
// to it, then draw each frequency's curve, rings and key entry. Margins and offsets are multiples
// of the font's line height, so the caller's font sets the layout in pixels and points alike.
void drawHeardPlot(QPainter &painter, const QRectF &area, const std::vector<lab::HeardPoint> &heard,
                   qreal curveWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    // A strip above the curves for the key, so it never hides a maximum.
    const QRectF plot = area.adjusted(line * 3.2, line * 1.6, -line * 0.6, -line * 2.4);

    // Labels in the order they were first heard, each a polyline by place.
    std::vector<lab::RecordedFrequency> labels;
    // The map keeps its own key order, so the vector above is what fixes the order of colours and
    // key entries.
    std::map<lab::RecordedFrequency, std::vector<const lab::HeardPoint *>> byLabel;
    // Starting at 1 keeps the division by top defined when there are no points or every amplitude
    // is 0.
    int32_t top = 1;
    for (const lab::HeardPoint &p : heard) {
        if (!byLabel.count(p.frequency))
            labels.push_back(p.frequency);
        byLabel[p.frequency].push_back(&p);
        top = std::max(top, p.amplitude);
    }
    // Painter y grows downwards, so height is taken from the bottom: with top 80, amplitude 20
    // lies a quarter of the way up. Multiplying by the qreal size first keeps the division out of
    // integers.
    const auto at = [&](int32_t place, int32_t amplitude) {
        return QPointF(plot.left() + plot.width() * lab::shownPlace(place) / kRail, plot.bottom() - plot.height() * amplitude / top);
    };

    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int place = lab::bench::kMicrophoneMinLeft; place <= lab::bench::kMicrophoneMaxLeft; place += 100) {
        const QPointF tick = at(place, 0);
        painter.drawLine(tick, tick + QPointF(0, line * 0.3));
        painter.drawText(QRectF(tick.x() - line * 2, tick.y() + line * 0.3, line * 4, line), Qt::AlignHCenter,
                         QString::number(lab::shownPlace(place)));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line * 1.3, plot.width(), line), Qt::AlignHCenter,
                     Texts::tr("смещение микрофона, см"));
    painter.drawText(QRectF(area.left(), plot.top(), line * 3, line), Qt::AlignRight, QString::number(top));
    painter.drawText(QRectF(area.left(), plot.bottom() - line, line * 3, line), Qt::AlignRight, QStringLiteral("0"));
    // The origin moves to the left margin at mid-height and turns, so the text's width runs along
    // the plot's height. The inner restore returns to upright axes for the curves.
    painter.save();
    painter.translate(area.left() + line * 0.9, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignCenter,
                     Texts::tr("амплитуда"));
    painter.restore();

    qreal keyX = plot.left();
    for (size_t i = 0; i < labels.size(); ++i) {
        auto &points = byLabel[labels[i]];
        // The gap test below needs ascending places. Only pointers are sorted, so the caller's
        // vector keeps its order.
        std::sort(points.begin(), points.end(), [](auto *l, auto *r) { return l->place < r->place; });
        const QColor colour = kColours[i % std::size(kColours)];
        QPainterPath path;
        // Places 120 and 130 are joined; 120 and 131 are not.
        for (size_t k = 0; k < points.size(); ++k) {
            const QPointF p = at(points[k]->place, points[k]->amplitude);
            // A gap where the microphone never stood is left open.
            if (k == 0 || points[k]->place - points[k - 1]->place > 10)
                path.moveTo(p);
            else
                path.lineTo(p);
        }
        painter.setPen(QPen(colour, curveWidth));
        // A brush left set would fill the area enclosed by the curve.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        for (const lab::HeardPoint *point : points) {
            if (point->maximum)
                painter.drawEllipse(at(point->place, point->amplitude), line * 0.25, line * 0.25);
        }
        const QString key = frequencyText(labels[i]);
        painter.drawText(QPointF(keyX, area.top() + line * 0.2 + metrics.ascent()), key);
        keyX += metrics.horizontalAdvance(key) + line;
    }
    painter.restore();
}

JournalPlot::JournalPlot(QWidget *parent)
    : QWidget(parent)
{
}

// Keeps the pointer, not a copy: the vector must outlive its use here, and a change to it needs
// another repaint. Null gives empty axes.
void JournalPlot::setHeard(const std::vector<lab::HeardPoint> *heard)
{
    m_heard = heard;
    update();
}

void JournalPlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    static const std::vector<lab::HeardPoint> none;
    drawHeardPlot(painter, rect(), m_heard ? *m_heard : none, 0);
}
