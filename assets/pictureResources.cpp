// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureResources.h"

#include "pixelBlock.h"

#include <QResource>

namespace assets {

QImage picture(const char *resource)
{
    const QResource embedded(QString::fromLatin1(resource));
    // Embedded uncompressed, the block lies in the program for its whole
    // life, and the picture shows its rows where they lie.
    if (!embedded.isValid() || embedded.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return pictureOfPixelBlock(QByteArrayView(embedded.data(), embedded.size()));
}

} // namespace assets
