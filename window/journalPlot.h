// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The amplitude heard against the microphone's shift along the rail, one
// colour per frequency, the maxima marked with rings; drawn on the journal
// page and in the report by the same code.

#include "journalRecord.h"

#include <QWidget>

#include <vector>

class QPainter;

void drawHeardPlot(QPainter &painter, const QRectF &area, const std::vector<lab::HeardPoint> &heard);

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
