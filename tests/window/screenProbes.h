// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking at the generator's two screens: which rows of a column are lit,
// and whether a screen shows nothing but its dark background.

#include <QImage>

#include <utility>
#include <vector>

// The screens' dark background.
inline constexpr QRgb kScreen = qRgb(53, 54, 60);

// Rows of one column of the image that are not the screen's colour, as runs
// of consecutive rows (first, last).
inline std::vector<std::pair<int, int>> litRuns(const QImage &image, int x)
{
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        if ((image.pixel(x, y) | 0xff000000) == kScreen)
            continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

inline bool onlyScreen(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000) != kScreen)
                return false;
    return true;
}

