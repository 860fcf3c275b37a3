// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures that carry lettering in the lab's language, the title and the
// generator's front.

#include <QImage>
#include <QStringList>

#include <functional>
#include <initializer_list>

// The picture for the lettering sources (TForm1's texts) in the lab's
// language: drawn by draw from their translations or, untranslated, the
// embedded picture, which is the same drawing made when the lab was built
// and costs no drawing at start.
QImage letteredPicture(const char *embedded, std::initializer_list<const char *> sources,
                       const std::function<QImage(const QStringList &texts)> &draw);
