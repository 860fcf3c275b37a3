// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the window loads from its resources: their sizes, which of
// them carry transparency, and that the committed files are exactly what the
// picture generator draws now.

#include "canvas.h"
#include "pictureResources.h"
#include "pictures.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Holds a table of embedded pictures to two tests. The first loads each resource and compares its
// size, alpha channel and pixels with the row; the second has the generator draw the row's file
// again and compares the two images. Only the row ties a resource to its generated file, so a
// change to either name, size or transparency belongs there.
struct EmbeddedPicture {
    const char *resource;
    const char *generatedFile;
    int width;
    int height;
    bool transparentParts;
};

const EmbeddedPicture embeddedPictures[] = {
    {assets::loudspeakerPicture, "loudspeaker.png", 150, 150, false},
    {assets::generatorPicture, "generator.png", 350, 190, false},
    {assets::microphonePicture, "microphone.png", 67, 177, true},
    {assets::titlePicture, "title.png", 293, 80, true},
    {assets::wavesPicture, "waves.png", 500, 139, false},
    {assets::windowIcon, "icon.png", 48, 48, false},
};

// Compares the text of the names, not their pointers. An unknown name gives a null image, which
// the caller reports.
QImage freshlyDrawn(const char *fileName)
{
    for (const pictures::Picture &picture : pictures::allPictures)
        if (std::string_view(picture.fileName) == fileName)
            return picture.draw();
    return {};
}

// Pixels of a format without alpha convert to 255 and so count as opaque. A null image would pass
// as well, so check for one first.
bool everyPixelOpaque(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

TEST(EmbeddedPictures, HaveTheirSizesAndTransparency)
{
    for (const EmbeddedPicture &expected : embeddedPictures) {
        SCOPED_TRACE(expected.resource);
        const QImage picture = assets::picture(expected.resource);
        // Ends the whole test, later rows included, while the EXPECT checks below let it go on.
        ASSERT_FALSE(picture.isNull()) << "not embedded";
        EXPECT_EQ(picture.width(), expected.width);
        EXPECT_EQ(picture.height(), expected.height);
        EXPECT_EQ(picture.hasAlphaChannel(), expected.transparentParts);
        // An alpha channel alone does not prove transparency, as every pixel may still be 255; a
        // transparent row needs at least one below that.
        EXPECT_EQ(everyPixelOpaque(picture), !expected.transparentParts);
    }
}

TEST(EmbeddedPictures, AreWhatTheGeneratorDrawsNow)
{
    ASSERT_TRUE(pictures::letteringFontInstalled())
        << "Liberation Sans is missing, so no lettering can match; install fonts-liberation2";
    for (const EmbeddedPicture &expected : embeddedPictures) {
        SCOPED_TRACE(expected.resource);
        const QImage drawn = freshlyDrawn(expected.generatedFile);
        ASSERT_FALSE(drawn.isNull()) << "the generator does not draw " << expected.generatedFile;
        const QImage embedded = assets::picture(expected.resource);
        // QImage calls images of different formats unequal, so both are brought to one format
        // first.
        EXPECT_TRUE(embedded.convertToFormat(QImage::Format_ARGB32)
                    == drawn.convertToFormat(QImage::Format_ARGB32))
            << "the committed picture differs from the drawing; regenerate it with "
               "cmake --build build --target regenerate-pictures";
    }
}

} // namespace
