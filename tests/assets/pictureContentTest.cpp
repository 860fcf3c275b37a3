// SPDX-License-Identifier: GPL-3.0-or-later
// What the pictures show, probed where the window relies on them: the parts
// the controls and wires are placed on, the transparent parts, the colours.

#include "pictureProbes.h"
#include "pictureResources.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace probes;

namespace {

QImage embedded(const char *resource)
{
    return assets::picture(resource).convertToFormat(QImage::Format_ARGB32);
}

// Inclusive pixel rectangle.
QRect pixels(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The mean distance between neighbouring runs of `columns` left of the
// source (ahead of it) and right of it (behind it).
struct Spacings {
    double ahead = 0;
    double behind = 0;
};

Spacings spacingsAroundSource(const std::vector<int> &columns)
{
    std::vector<double> ahead, behind;
    for (const double x : runMiddles(columns))
        (x < 161 ? ahead : behind).push_back(x);
    const auto mean = [](const std::vector<double> &positions) {
        return positions.size() < 3 ? 0.0 : (positions.back() - positions.front()) / double(positions.size() - 1);
    };
    return {mean(ahead), mean(behind)};
}

TEST(GeneratorPicture, ScreensAndBandsLieWhereTheControlsAreSet)
{
    const QImage generator = embedded(assets::generatorPicture);
    const auto charcoal = [](QColor c) { return near(c, 53, 52, 58, 3); };
    const auto grey148 = [](QColor c) { return near(c, 148, 148, 148, 0); };

    // The dark screens, which the trace and the level meter cover.
    EXPECT_EQ(share(generator, pixels(27, 37, 186, 145), charcoal), 1.0);
    EXPECT_EQ(share(generator, pixels(209, 30, 331, 155), charcoal), 1.0);
    // Nothing else in the picture is screen-dark.
    EXPECT_EQ(extent(generator, charcoal), pixels(27, 30, 331, 155));

    // The left screen's white frame, on every side of the dark area.
    for (const QPoint p : {QPoint(22, 90), QPoint(191, 90), QPoint(100, 31), QPoint(100, 150)})
        EXPECT_TRUE(white(at(generator, p.x(), p.y()))) << p.x() << "," << p.y();
    // The right screen's border is lighter than the case beside it.
    EXPECT_GT(at(generator, 207, 90).lightness(), at(generator, 203, 90).lightness());

    // The plain lower band, where the caption and the nine buttons stand.
    EXPECT_EQ(share(generator, pixels(2, 156, 347, 189), grey148), 1.0);
    // The white margin at the left, top and right, in which the wires end.
    for (const QRect margin : {pixels(0, 0, 349, 1), pixels(0, 20, 1, 189), pixels(348, 20, 349, 189)})
        EXPECT_EQ(share(generator, margin, white), 1.0);
}

TEST(GeneratorPicture, NameStandsLightOnTheDarkTopBand)
{
    const QImage generator = embedded(assets::generatorPicture);
    const auto topBandGrey = [](QColor c) { return c.red() >= 120 && c.red() <= 137 && c.red() == c.green(); };
    const auto light = [](QColor c) { return c.lightness() > 200; };

    // Right of the name the band is plain darker grey.
    EXPECT_EQ(share(generator, pixels(205, 6, 325, 21), topBandGrey), 1.0);
    // The letters: light, filling the band from x 21 to 197 and y 5 to 22.
    const QImage band = generator.copy(pixels(14, 4, 330, 23));
    const QRect letters = extent(band, light).translated(14, 4);
    EXPECT_NEAR(letters.left(), 21, 1);
    EXPECT_NEAR(letters.right(), 197, 1);
    EXPECT_GE(letters.top(), 5);
    EXPECT_LE(letters.bottom(), 22);
    EXPECT_GT(share(generator, pixels(21, 5, 197, 22), light), 0.2);
}

TEST(LoudspeakerPicture, ConeAndMagnetOnWhite)
{
    const QImage speaker = embedded(assets::loudspeakerPicture);
    const auto drawn = [](QColor c) { return !white(c); };

    // On white, shown as a white square on the bench.
    for (const QRect edge : {pixels(0, 0, 149, 15), pixels(0, 132, 149, 149), pixels(0, 0, 0, 149), pixels(149, 0, 149, 149)})
        EXPECT_EQ(share(speaker, edge, white), 1.0);
    // The loudspeaker fills nearly the full width low down, the magnet sits
    // above it, narrower.
    const QRect whole = extent(speaker, drawn);
    EXPECT_LE(whole.left(), 5);
    EXPECT_GE(whole.right(), 144);
    EXPECT_NEAR(whole.top(), 19, 3);
    EXPECT_NEAR(whole.bottom(), 126, 3);
    const QRect magnet = extent(speaker.copy(pixels(0, 0, 149, 50)), drawn);
    EXPECT_NEAR(magnet.left(), 35, 3);
    EXPECT_NEAR(magnet.right(), 115, 3);

    // The black frame around a grey cone; the cone's centre, where the rays
    // start, lies on the cone.
    EXPECT_LT(at(speaker, 6, 96).lightness(), 50);
    const QColor centre = at(speaker, 75, 92);
    EXPECT_GT(centre.lightness(), 70);
    EXPECT_LT(centre.lightness(), 230);
    EXPECT_LT(centre.saturation(), 30);
}

TEST(LoudspeakerPicture, TerminalsWhereTheWiresEnd)
{
    const QImage speaker = embedded(assets::loudspeakerPicture);
    // The wires come down over columns 69-72 and 79-82 to row 41 and end on
    // two bright terminal tabs standing on the magnet.
    for (const int column : {70, 71, 80, 81}) {
        EXPECT_GT(at(speaker, column, 42).lightness(), 150) << column;
        EXPECT_GT(at(speaker, column, 46).lightness(), 150) << column;
    }
    // Between the tabs lies something darker: two terminals, not one plate.
    EXPECT_LT(at(speaker, 76, 42).lightness(), at(speaker, 71, 42).lightness() - 40);
}

TEST(MicrophonePicture, TransparentAroundItsOutline)
{
    const QImage microphone = embedded(assets::microphonePicture);

    // Around the dome, the body and the stem the bench shows through.
    for (const QPoint p : {QPoint(0, 0), QPoint(66, 0), QPoint(3, 120), QPoint(63, 120),
                           QPoint(10, 160), QPoint(56, 160), QPoint(0, 176), QPoint(66, 176)})
        EXPECT_TRUE(transparent(at(microphone, p.x(), p.y()))) << p.x() << "," << p.y();
    EXPECT_EQ(share(microphone, pixels(0, 148, 20, 176), transparent), 1.0);
    EXPECT_EQ(share(microphone, pixels(46, 148, 66, 176), transparent), 1.0);

    // Opaque inside: the grille across the full width from row 40 to 64, the
    // body 45 px wide over rows 108-140, the stem over columns 22-44.
    EXPECT_EQ(share(microphone, pixels(0, 42, 66, 60), opaque), 1.0);
    EXPECT_EQ(share(microphone, pixels(12, 108, 54, 140), opaque), 1.0);
    EXPECT_EQ(share(microphone, pixels(22, 145, 44, 176), opaque), 1.0);
    const QRect body = extent(microphone.copy(pixels(0, 115, 66, 135)), [](QColor c) { return c.alpha() > 127; });
    EXPECT_NEAR(body.width(), 45, 1);

    // The top centre, where the rays end, is column 33.
    const QRect topRow = extent(microphone.copy(pixels(0, 0, 66, 0)), [](QColor c) { return c.alpha() > 127; });
    ASSERT_FALSE(topRow.isEmpty());
    EXPECT_NEAR((topRow.left() + topRow.right()) / 2.0, 33, 1);
}

TEST(MicrophonePicture, DarkGrilleAboveAGreyGreenRing)
{
    const QImage microphone = embedded(assets::microphonePicture);
    EXPECT_LT(at(microphone, 33, 50).lightness(), 90);
    EXPECT_LT(at(microphone, 33, 125).lightness(), 110);
    // Somewhere across the ring the metal is brighter and greener than red.
    bool greyGreen = false;
    for (int y = 66; y <= 80; ++y) {
        const QColor c = at(microphone, 33, y);
        greyGreen |= c.lightness() > 110 && c.green() > c.red() && c.green() > c.blue();
    }
    EXPECT_TRUE(greyGreen);
}

TEST(TitlePicture, TwoLinesOfBlueLetteringOnTransparency)
{
    const QImage title = embedded(assets::titlePicture);
    const auto ink = [](QColor c) { return c.alpha() > 127; };

    EXPECT_GT(share(title, title.rect(), transparent), 0.5);
    // "Интерференция" in rows 0-35, "звуковых волн" in rows 51-79, both at
    // the left edge, nothing between them.
    const QRect first = extent(title.copy(pixels(0, 0, 292, 43)), ink);
    const QRect second = extent(title.copy(pixels(0, 44, 292, 79)), ink).translated(0, 44);
    EXPECT_EQ(first.top(), 0);
    EXPECT_NEAR(first.bottom(), 35, 1);
    EXPECT_NEAR(second.top(), 51, 1);
    EXPECT_EQ(second.bottom(), 79);
    EXPECT_LE(first.left(), 2);
    EXPECT_LE(second.left(), 2);
    EXPECT_GT(first.width(), 270) << "the first line spans most of the width";
    EXPECT_EQ(share(title, pixels(0, 37, 292, 49), ink), 0.0);

    EXPECT_EQ(share(title, title.rect(), [](QColor c) {
                  return c.alpha() < 128 || (c.blue() > c.red() + 40 && c.blue() > c.green() + 20);
              }),
              1.0)
        << "every drawn pixel is blue";
}

TEST(TitlePicture, LettersAreDeepestBlueInTheMiddleOfEachLine)
{
    const QImage title = embedded(assets::titlePicture);
    // Mean lightness of the solid letter pixels of one row.
    const auto rowLightness = [&](int y) {
        std::vector<int> values;
        for (int x = 0; x < title.width(); ++x)
            if (title.pixelColor(x, y).alpha() == 255)
                values.push_back(title.pixelColor(x, y).lightness());
        return values.empty() ? -1.0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    };
    for (const auto &[top, middle, bottom] : {std::tuple(3, 16, 25), std::tuple(55, 64, 71)}) {
        SCOPED_TRACE(top);
        EXPECT_LT(rowLightness(middle), rowLightness(top));
        EXPECT_LT(rowLightness(middle), rowLightness(bottom));
        EXPECT_GT(rowLightness(bottom), rowLightness(top)) << "light blue at the bottom";
    }
}

TEST(WavePicture, SourceArrowAndCurve)
{
    const QImage waves = embedded(assets::wavesPicture);

    // The red source dot, about 12 px across, centred near (161, 69).
    const QRect dot = extent(waves.copy(pixels(130, 40, 200, 100)), red).translated(130, 40);
    EXPECT_NEAR(dot.center().x(), 161, 1);
    EXPECT_NEAR(dot.center().y(), 69, 1);
    EXPECT_NEAR(dot.width(), 12, 2);
    EXPECT_NEAR(dot.height(), 12, 2);

    // The arrowhead at x 16-35, wider at its right end: it points left.
    const QRect arrow = extent(waves.copy(pixels(0, 0, 60, 138)), red);
    EXPECT_NEAR(arrow.left(), 16, 1);
    EXPECT_NEAR(arrow.right(), 35, 1);
    const auto redRows = [&](int x) { return extent(waves.copy(pixels(x, 0, x, 138)), red).height(); };
    EXPECT_GT(redRows(33), 3 * std::max(1, redRows(18)));

    // The dark-blue sine curve spans x 50-486 and y 32-106.
    const auto darkBlue = [](QColor c) { return c.blue() > c.red() + 50 && c.lightness() < 120; };
    const QRect curve = extent(waves, darkBlue);
    EXPECT_NEAR(curve.left(), 50, 1);
    EXPECT_NEAR(curve.right(), 486, 1);
    EXPECT_NEAR(curve.top(), 32, 1);
    EXPECT_NEAR(curve.bottom(), 106, 1);
}

TEST(WavePicture, WavesAreShortAheadOfTheSourceAndLongBehindIt)
{
    const QImage waves = embedded(assets::wavesPicture);

    // The crests of the curve: columns where it touches its top rows.
    const auto darkBlue = [](QColor c) { return c.blue() > c.red() + 50 && c.lightness() < 120; };
    std::vector<int> crestColumns;
    for (int x = 0; x < waves.width(); ++x)
        if (share(waves, pixels(x, 32, x, 35), darkBlue) > 0)
            crestColumns.push_back(x);
    const Spacings crests = spacingsAroundSource(crestColumns);
    EXPECT_GT(crests.ahead, 0) << "fewer than three crests left of the source";
    EXPECT_LT(crests.ahead * 1.5, crests.behind);

    // The grey rings along a row above the curve: closer together on the left.
    std::vector<int> greyColumns;
    for (int x = 0; x < waves.width(); ++x)
        if (at(waves, x, 12).lightness() < 215)
            greyColumns.push_back(x);
    const Spacings rings = spacingsAroundSource(greyColumns);
    EXPECT_GT(rings.ahead, 0) << "fewer than three rings left of the source";
    EXPECT_LT(rings.ahead * 1.5, rings.behind);
    // White between the rings.
    EXPECT_GT(share(waves, pixels(0, 0, 499, 20), white), 0.1);
}

TEST(IconPicture, PortraitOnDarkInsideALightFrame)
{
    const QImage icon = embedded(assets::windowIcon);
    // The thin light frame all round, dark background inside it.
    EXPECT_GT(share(icon, pixels(1, 1, 46, 1), [](QColor c) { return c.lightness() > 180; }), 0.9);
    EXPECT_GT(share(icon, pixels(1, 1, 1, 46), [](QColor c) { return c.lightness() > 180; }), 0.9);
    for (const QPoint corner : {QPoint(4, 4), QPoint(43, 4), QPoint(4, 28), QPoint(43, 28)})
        EXPECT_LT(at(icon, corner.x(), corner.y()).lightness(), 70) << corner.x() << "," << corner.y();
    // A face in the upper middle, shoulders across the bottom.
    const QColor face = at(icon, 24, 21);
    EXPECT_GT(face.red(), face.blue() + 40);
    EXPECT_GT(face.lightness(), 120);
    EXPECT_GT(share(icon, pixels(10, 42, 38, 44), [](QColor c) { return c.lightness() > 50; }), 0.9);
}

} // namespace
