// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rays of the bench, drawn in not-xor mode: each pixel a line covers
// becomes the inverse of the exclusive-or of the pen and what lies beneath,
// so drawing the same line a second time takes it away again.
//
// The layer lies over the bench's pictures and under its buttons, lets the
// mouse through, and keeps the lines that are currently drawn (an odd number
// of times), so a repaint of the bench underneath shows them unchanged.

#include <QLine>
#include <QList>
#include <QWidget>

class BenchRays : public QWidget
{
    Q_OBJECT

public:
    explicit BenchRays(QWidget *bench);

    // Draws the line in not-xor mode: shows it, or takes it away if shown.
    void drawLine(QLine line);
    // Takes every line away.
    void clear();
    const QList<QLine> &shownLines() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QLine> m_shown;
};
