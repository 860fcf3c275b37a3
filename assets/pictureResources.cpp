// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureResources.h"

#include "pixelBlock.h"

#include <QResource>

namespace assets {

QImage picture(const char *resource)
{
    const QResource embedded(QString::fromLatin1(resource));
    if (!embedded.isValid())
        return {};
    return pictureOfPixelBlock(embedded.uncompressedData());
}

} // namespace assets
