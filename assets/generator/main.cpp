// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the window's pictures and writes them as PNG files into the folder
// given on the command line.

#include "canvas.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Writes every entry of allPictures as a PNG file into the output folder, creating it if needed.
// Wrong usage exits with 2, any later failure with 1.
int main(int argc, char *argv[])
{
    // Must exist before fonts are queried or text is painted; it also removes Qt's own options
    // from argc, so the count below sees only the rest.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture-generator OUTPUT_FOLDER\n");
        return 2;
    }
    if (!pictures::letteringFontInstalled()) {
        std::fprintf(stderr, "picture-generator: the font Liberation Sans is missing "
                             "(Debian package fonts-liberation2)\n");
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "picture-generator: cannot create %s\n", argv[1]);
        return 1;
    }
    for (const pictures::Picture &picture : pictures::allPictures) {
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        // The first failure ends the run, leaving the files already written in place.
        if (!picture.draw().save(path, "PNG")) {
            std::fprintf(stderr, "picture-generator: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
