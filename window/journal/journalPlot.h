// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amplitude heard against the microphone's shift along the rail, one
// colour per frequency, the maxima marked with rings; drawn on the journal
// page and in the report by the same code.

#include "journalRecord.h"

#include <QWidget>

#include <vector>

class QPainter;

// curveWidth: the pen of the curves in the painter's units; 0 draws them
// one device pixel wide, which on a screen is many times faster to paint.
void drawHeardPlot(QPainter &painter, const QRectF &area, const std::vector<lab::HeardPoint> &heard,
                   qreal curveWidth);

class JournalPlot : public QWidget
{
    Q_OBJECT

public:
    explicit JournalPlot(QWidget *parent);
    void setHeard(const std::vector<lab::HeardPoint> *heard);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const std::vector<lab::HeardPoint> *m_heard = nullptr;
};
