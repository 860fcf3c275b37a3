// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing of the window's pictures. Each function paints one picture at its
// final size; transparent parts are left with alpha 0.

#include <QImage>
#include <QString>

#include <array>

namespace pictures {

QImage drawLoudspeaker();
// The generator's name is filled into the band along its top.
QImage drawGeneratorFront(const QString &name);
// The Russian name, as the committed generator picture shows it.
inline QImage drawGeneratorFront()
{
    return drawGeneratorFront(QStringLiteral("ГЕНЕРАТОР ЗВУКОВОЙ"));
}
QImage drawMicrophone();
// The lab's name in two lines of glossy lettering, each fitted to its row.
QImage drawTitleLettering(const QString &firstLine, const QString &secondLine);
// The Russian name, as the committed title picture shows it.
inline QImage drawTitleLettering()
{
    return drawTitleLettering(QStringLiteral("Интерференция"), QStringLiteral("звуковых волн"));
}
QImage drawWaveDiagram();
// The icon at `size` × `size` pixels: 48 for the window, more for launchers.
QImage drawIcon(int size = 48);

struct Picture {
    const char *fileName;
    QImage (*draw)();
};

inline constexpr std::array<Picture, 9> allPictures{{
    {"loudspeaker.png", drawLoudspeaker},
    {"generator.png", drawGeneratorFront},
    {"microphone.png", drawMicrophone},
    {"title.png", drawTitleLettering},
    {"waves.png", drawWaveDiagram},
    {"icon.png", [] { return drawIcon(48); }},
    // The launcher icons, installed into the icon theme but not embedded.
    {"icon-64.png", [] { return drawIcon(64); }},
    {"icon-128.png", [] { return drawIcon(128); }},
    {"icon-256.png", [] { return drawIcon(256); }},
}};

} // namespace pictures
