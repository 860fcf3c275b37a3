// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's raster engine hands a fill of about a hundred rows or more to its
// thread pool and waits for it; for the small areas a microphone move
// repaints, those wake-ups cost far more than the pixels. Painting such an
// area in bands of fewer rows keeps every fill on the window thread. The
// bands keep to fixed rows of the widget, whatever area is painted.

#include <QRect>

inline constexpr int kBandRows = 64;

template <typename Paint>
void forEachBand(const QRect &reach, Paint paint)
{
    const int first = reach.top() - ((reach.top() % kBandRows) + kBandRows) % kBandRows;
    for (int top = first; top <= reach.bottom(); top += kBandRows)
        paint(QRect(reach.left(), top, reach.width(), kBandRows) & reach);
}
