// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/letteredPicture.h"

#include "pictureResources.h"

#include <QCoreApplication>

QImage letteredPicture(const char *embedded, std::initializer_list<const char *> sources,
                       const std::function<QImage(const QStringList &texts)> &draw)
{
    QStringList texts;
    bool translated = false;
    for (const char *source : sources) {
        texts << QCoreApplication::translate("TForm1", source);
        // Qt returns the source text itself when it finds no translation, so a difference marks a
        // translated text. One such text among several is enough to have the whole picture drawn.
        translated = translated || texts.back() != QString::fromUtf8(source);
    }
    if (translated)
        return draw(texts);
    return assets::picture(embedded).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
