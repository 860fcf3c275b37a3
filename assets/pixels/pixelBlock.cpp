// SPDX-License-Identifier: GPL-3.0-or-later
#include "pixelBlock.h"

#include <QtEndian>

#include <cstring>

namespace assets {
namespace {

constexpr char kTag[4] = {'P', 'I', 'X', '1'};
// A multiple of 4, so the rows are aligned for 32-bit pixels whenever the block itself starts on
// such an address.
constexpr qsizetype kHeaderBytes = 16;
// Bounds the pixel bytes to 4096 * 4096 * 4 = 67108864, so the size arithmetic and the casts to
// int cannot overflow.
constexpr int kLargestSide = 4096;

// Guards the cast of a stored number to QImage::Format; both formats take the 4 bytes per pixel
// that the row arithmetic assumes.
bool isBlockFormat(quint32 format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

QByteArray pixelBlockOf(const QImage &picture)
{
    const QImage pixels =
        picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    // May start uninitialized because the four header fields and the rows overwrite every byte; a
    // null picture gives a bare header, which reads back as a null image.
    QByteArray block(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
    char *out = block.data();
    std::memcpy(out, kTag, sizeof kTag);
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    qToLittleEndian<quint32>(quint32(pixels.format()), out + 12);
    // Pixels keep the machine's own byte order, unlike the header, so writer and reader must share
    // it.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(out + kHeaderBytes + rowBytes * y, pixels.constScanLine(y), rowBytes);
    return block;
}

QImage pictureOfPixelBlock(QByteArrayView block)
{
    if (block.size() < kHeaderBytes || std::memcmp(block.data(), kTag, sizeof kTag) != 0)
        return {};
    const auto width = qFromLittleEndian<quint32>(block.data() + 4);
    const auto height = qFromLittleEndian<quint32>(block.data() + 8);
    const auto format = qFromLittleEndian<quint32>(block.data() + 12);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || !isBlockFormat(format))
        return {};
    const qsizetype rowBytes = qsizetype(width) * 4;
    // Must match exactly, so cut-off and overlong blocks are both refused: 150 x 150 needs 16 +
    // 600 * 150 = 90016 bytes.
    if (block.size() != kHeaderBytes + rowBytes * qsizetype(height))
        return {};
    const char *rows = block.data() + kHeaderBytes;
    if (reinterpret_cast<quintptr>(rows) % alignof(quint32) == 0)
        return QImage(reinterpret_cast<const uchar *>(rows), static_cast<int>(width), static_cast<int>(height),
                      rowBytes, static_cast<QImage::Format>(format));
    // Copied row by row into the picture's own aligned rows.
    QImage picture(static_cast<int>(width), static_cast<int>(height), static_cast<QImage::Format>(format));
    if (picture.isNull())
        return {};
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(picture.scanLine(y), rows + rowBytes * y, rowBytes);
    return picture;
}

} // namespace assets
