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
// The window's 48 px icon.
QImage drawIcon();
// The application icon of launchers at `size` × `size` pixels.
QImage drawApplicationIcon(int size);

struct Picture {
    const char *fileName;
    QImage (*draw)();
};

inline constexpr std::array<Picture, 13> allPictures{{
    {"loudspeaker.png", drawLoudspeaker},
    {"generator.png", drawGeneratorFront},
    {"microphone.png", drawMicrophone},
    {"title.png", drawTitleLettering},
    {"waves.png", drawWaveDiagram},
    {"icon.png", drawIcon},
    // The application icon, installed into the icon theme but not embedded.
    {"application-16.png", [] { return drawApplicationIcon(16); }},
    {"application-24.png", [] { return drawApplicationIcon(24); }},
    {"application-32.png", [] { return drawApplicationIcon(32); }},
    {"application-48.png", [] { return drawApplicationIcon(48); }},
    {"application-64.png", [] { return drawApplicationIcon(64); }},
    {"application-128.png", [] { return drawApplicationIcon(128); }},
    {"application-256.png", [] { return drawApplicationIcon(256); }},
}};

} // namespace pictures
