// SPDX-License-Identifier: GPL-3.0-or-later
// The pixel blocks the window's pictures are embedded as: a picture comes
// back exactly, and a block that is not a whole one gives no picture rather
// than rows read past its end.

#include "pixelBlock.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage sample(QImage::Format format)
{
    QImage picture(7, 3, format);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(30 * x, 80 * y, 200, format == QImage::Format_RGB32 ? 255 : 40 * x));
    return picture;
}

TEST(PixelBlock, GivesBackThePictureItWasMadeFrom)
{
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const QImage picture = sample(format);
        const QByteArray block = assets::pixelBlockOf(picture);
        const QImage back = assets::pictureOfPixelBlock(block);
        EXPECT_EQ(back.format(), format);
        EXPECT_TRUE(back == picture);
        // A block whose rows do not lie on a pixel boundary gives the same.
        const QByteArray shifted = '.' + block;
        EXPECT_TRUE(assets::pictureOfPixelBlock(QByteArrayView(shifted).sliced(1)) == picture);
    }
    // Any other format is kept in the one of the two that holds it.
    const QImage indexed = sample(QImage::Format_RGB32).convertToFormat(QImage::Format_Indexed8);
    const QByteArray block = assets::pixelBlockOf(indexed);
    const QImage back = assets::pictureOfPixelBlock(block);
    EXPECT_EQ(back.format(), QImage::Format_RGB32);
    EXPECT_TRUE(back == indexed.convertToFormat(QImage::Format_RGB32));
}

void setField(QByteArray &block, int offset, quint32 value)
{
    qToLittleEndian<quint32>(value, block.data() + offset);
}

TEST(PixelBlock, WhatIsNotAWholeBlockGivesNoPicture)
{
    const QByteArray whole = assets::pixelBlockOf(sample(QImage::Format_ARGB32));
    const struct {
        const char *what;
        std::function<void(QByteArray &)> spoil;
    } cases[] = {
        {"cut short by a byte", [](QByteArray &b) { b.chop(1); }},
        {"a byte too long", [](QByteArray &b) { b.append('\0'); }},
        {"only a header", [](QByteArray &b) { b.truncate(16); }},
        {"shorter than a header", [](QByteArray &b) { b.truncate(15); }},
        {"another tag", [](QByteArray &b) { b[3] = '2'; }},
        {"no width", [](QByteArray &b) { setField(b, 4, 0); }},
        {"wider than its rows", [](QByteArray &b) { setField(b, 4, 8); }},
        {"a width that overflows", [](QByteArray &b) { setField(b, 4, 0x40000001); }},
        {"taller than its rows", [](QByteArray &b) { setField(b, 8, 4); }},
        {"an 8-bit format", [](QByteArray &b) { setField(b, 12, QImage::Format_Indexed8); }},
        {"no format", [](QByteArray &b) { setField(b, 12, 0); }},
    };
    for (const auto &spoilt : cases) {
        SCOPED_TRACE(spoilt.what);
        QByteArray block = whole;
        spoilt.spoil(block);
        EXPECT_TRUE(assets::pictureOfPixelBlock(block).isNull());
    }
}

} // namespace
