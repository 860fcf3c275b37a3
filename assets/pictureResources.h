// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Resource paths of the window's pictures, embedded by the assets library.

namespace assets {

inline constexpr char loudspeakerPicture[] = ":/pictures/loudspeaker.png"; // 150 x 150
inline constexpr char generatorPicture[] = ":/pictures/generator.png";     // 350 x 190
inline constexpr char microphonePicture[] = ":/pictures/microphone.png";   // 67 x 177, alpha
inline constexpr char titlePicture[] = ":/pictures/title.png";             // 293 x 80, alpha
inline constexpr char wavesPicture[] = ":/pictures/waves.png";             // 500 x 139
inline constexpr char windowIcon[] = ":/pictures/icon.png";                // 48 x 48

} // namespace assets
