#pragma once
// Drawing of the window's pictures. Each function paints one picture at its
// final size; transparent parts are left with alpha 0.

#include <QImage>

#include <array>

namespace pictures {

QImage drawLoudspeaker();
QImage drawGeneratorFront();
QImage drawMicrophone();
QImage drawTitleLettering();
QImage drawWaveDiagram();
QImage drawIcon();

struct Picture {
    const char *fileName;
    QImage (*draw)();
};

inline constexpr std::array<Picture, 6> allPictures{{
    {"loudspeaker.png", drawLoudspeaker},
    {"generator.png", drawGeneratorFront},
    {"microphone.png", drawMicrophone},
    {"title.png", drawTitleLettering},
    {"waves.png", drawWaveDiagram},
    {"icon.png", drawIcon},
}};

} // namespace pictures
