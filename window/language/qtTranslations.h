// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts in the user's language: the edits' context menu (Undo,
// Cut, Paste, ...) and the message boxes' OK, from the translations Debian
// ships in qt6-translations-l10n.

#include <QLocale>
#include <QTranslator>

#include <memory>

// Loads and installs Qt's translation for the locale, by default the user's;
// it stays in use while the returned translator lives. Empty when Qt has
// none for that language (English needs none).
std::unique_ptr<QTranslator> installQtTranslations(const QLocale &locale = QLocale());
