// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as the lab embeds it: a 16-byte header (the tag "PIX1", then
// width, height and QImage format as little-endian 32-bit numbers) followed
// by the rows of 32-bit pixels. Showing one decodes nothing, where a PNG
// would first be inflated and unfiltered row by row.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace assets {

// The block of the picture, in its own 32-bit format: RGB32 when opaque,
// ARGB32 otherwise, as the picture's PNG reads.
QByteArray pixelBlockOf(const QImage &picture);

// The picture of a block; a null image when the block is not a whole one.
// Where the block's rows are aligned for the picture's pixels the picture
// shows them where they lie, read-only (a change to it copies them), so the
// block must outlive it and its unchanged copies; otherwise it is a copy.
QImage pictureOfPixelBlock(QByteArrayView block);

} // namespace assets
