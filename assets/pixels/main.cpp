// SPDX-License-Identifier: GPL-3.0-or-later
// A build step: turns each picture given on the command line into the pixel
// block the lab embeds, written into the output folder under the picture's
// name with the suffix ".pixels".

#include "pixelBlock.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture-pixels OUTPUT_FOLDER PICTURE...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const QString source = QString::fromLocal8Bit(argv[i]);
        const QImage picture(source);
        if (picture.isNull()) {
            std::fprintf(stderr, "picture-pixels: cannot read %s\n", argv[i]);
            return 1;
        }
        const QString target = folder + QLatin1Char('/') + QFileInfo(source).completeBaseName()
                               + QStringLiteral(".pixels");
        QSaveFile file(target);
        const QByteArray block = assets::pixelBlockOf(picture);
        if (!file.open(QIODevice::WriteOnly) || file.write(block) != block.size() || !file.commit()) {
            std::fprintf(stderr, "picture-pixels: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
