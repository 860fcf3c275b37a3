// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small measurements on pictures used by the picture tests.

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

namespace probes {

inline QColor at(const QImage &picture, int x, int y)
{
    return picture.pixelColor(x, y);
}

// Share of the pixels of `area` for which `test` holds.
inline double share(const QImage &picture, const QRect &area, const std::function<bool(QColor)> &test)
{
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            hits += test(picture.pixelColor(x, y)) ? 1 : 0;
    return double(hits) / (area.width() * area.height());
}

// The smallest rectangle holding every pixel for which `test` holds.
inline QRect extent(const QImage &picture, const std::function<bool(QColor)> &test)
{
    QRect found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (test(picture.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
    return found;
}

// The middles of the runs of consecutive values in `positions` (sorted).
inline std::vector<double> runMiddles(const std::vector<int> &positions)
{
    std::vector<double> middles;
    for (std::size_t start = 0; start < positions.size();) {
        std::size_t end = start;
        while (end + 1 < positions.size() && positions[end + 1] == positions[end] + 1)
            ++end;
        middles.push_back((positions[start] + positions[end]) / 2.0);
        start = end + 1;
    }
    return middles;
}

inline bool near(QColor colour, int r, int g, int b, int tolerance)
{
    return std::abs(colour.red() - r) <= tolerance && std::abs(colour.green() - g) <= tolerance
        && std::abs(colour.blue() - b) <= tolerance;
}

inline bool transparent(QColor colour) { return colour.alpha() == 0; }
inline bool opaque(QColor colour) { return colour.alpha() == 255; }
inline bool white(QColor colour) { return near(colour, 255, 255, 255, 4) && opaque(colour); }
inline bool red(QColor colour)
{
    return colour.red() > 180 && colour.green() < 60 && colour.blue() < 60;
}

} // namespace probes
