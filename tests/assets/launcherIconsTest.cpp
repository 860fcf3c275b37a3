// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon installed for launchers and software centres: each
// committed file is the icon as the drawing code paints it at that size, not
// an enlargement of another, and at every size, the smallest included, it
// still shows a loudspeaker with its waves apart.

#include "pictures.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

bool whiteish(QRgb pixel)
{
    return qAlpha(pixel) == 255 && QColor(pixel).lightness() > 200;
}

// The white runs along row y, as [first, last] columns.
std::vector<std::pair<int, int>> whiteRuns(const QImage &icon, int y)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < icon.width(); ++x) {
        if (!whiteish(icon.pixel(x, y)))
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

TEST(ApplicationIcon, IsCommittedAsDrawnAtEachSize)
{
    const QDir committed(QStringLiteral(COMMITTED_PICTURES_DIR));
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage icon(committed.filePath(QStringLiteral("application-%1.png").arg(size)));
        ASSERT_FALSE(icon.isNull()) << "not committed";
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.convertToFormat(QImage::Format_ARGB32)
                    == pictures::drawApplicationIcon(size).convertToFormat(QImage::Format_ARGB32))
            << "the committed icon differs from the drawing; regenerate it with "
               "cmake --build build --target regenerate-pictures";
    }
}

TEST(ApplicationIcon, ShowsALoudspeakerAndItsWavesApartAtEverySize)
{
    for (const int size : kSizes) {
        SCOPED_TRACE(size);
        const QImage icon = pictures::drawApplicationIcon(size).convertToFormat(QImage::Format_ARGB32);
        // A rounded tile: clear corners, blue inside.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, size - 1)), 0);
        const QColor tile(icon.pixel(size / 2, size / 10));
        EXPECT_GT(tile.blue(), tile.red() + 60);

        // Through the middle: the loudspeaker on the left, then each wave,
        // blue between them: two waves up to 24 px, three above.
        const auto runs = whiteRuns(icon, size / 2);
        ASSERT_EQ(runs.size(), size <= 24 ? 3u : 4u);
        EXPECT_LT(runs.front().second, size / 2);  // the loudspeaker
        EXPECT_GT(runs.back().first, size * 2 / 3); // the outer wave
        for (std::size_t i = 1; i < runs.size(); ++i) // a pixel of blue at least between them
            EXPECT_GE(runs[i].first - runs[i - 1].second, 2) << "gap before run " << i;
        // The cone is taller than the magnet behind it.
        auto whiteInColumn = [&icon, size](int x) {
            int count = 0;
            for (int y = 0; y < size; ++y)
                count += whiteish(icon.pixel(x, y));
            return count;
        };
        EXPECT_GT(whiteInColumn(runs.front().second), 2 * whiteInColumn(runs.front().first) - 1);
    }
}

} // namespace
