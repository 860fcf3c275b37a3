// SPDX-License-Identifier: GPL-3.0-or-later
// The icons installed for launchers and software centres: each committed file
// is the icon as the drawing code paints it at that size, not an enlargement
// of the window's 48 px icon.

#include "pictures.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(LauncherIcons, AreDrawnAtEachSize)
{
    const QDir committed(QStringLiteral(COMMITTED_PICTURES_DIR));
    for (const int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(committed.filePath(QStringLiteral("icon-%1.png").arg(size)));
        ASSERT_FALSE(icon.isNull()) << "not committed";
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_FALSE(icon.hasAlphaChannel());
        EXPECT_TRUE(icon.convertToFormat(QImage::Format_ARGB32)
                    == pictures::drawIcon(size).convertToFormat(QImage::Format_ARGB32))
            << "the committed icon differs from the drawing; regenerate it with "
               "cmake --build build --target regenerate-pictures";
    }
}

} // namespace
