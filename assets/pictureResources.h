// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's pictures, embedded by the assets library as pixel blocks
// (pixels/pixelBlock.h) under these resource paths.

#include <QImage>

namespace assets {

inline constexpr char loudspeakerPicture[] = ":/pictures/loudspeaker.pixels"; // 150 x 150
inline constexpr char generatorPicture[] = ":/pictures/generator.pixels";     // 350 x 190
inline constexpr char microphonePicture[] = ":/pictures/microphone.pixels";   // 67 x 177, alpha
inline constexpr char titlePicture[] = ":/pictures/title.pixels";             // 293 x 80, alpha
inline constexpr char wavesPicture[] = ":/pictures/waves.pixels";             // 500 x 139
inline constexpr char windowIcon[] = ":/pictures/icon.pixels";                // 48 x 48

// The embedded picture at that path: RGB32 when opaque, ARGB32 otherwise;
// a null image if none is embedded there.
QImage picture(const char *resource);

} // namespace assets
