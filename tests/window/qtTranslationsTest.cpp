// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the user's language, as the answer fields' context
// menu shows. (Qt's Russian catalogue keeps the message boxes' "OK" as it is.)

#include "language/qtTranslations.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace {

QStringList contextMenuTexts()
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    }
    return texts;
}

TEST(QtTranslations, QtsOwnTextsFollowTheUsersLanguage)
{
    struct Case {
        QLocale locale;
        bool translated;
        QStringList menu;
    };
    const Case cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), true,
         {"Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить всё"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), false,
         {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const auto translator = installQtTranslations(c.locale);
        EXPECT_EQ(translator != nullptr, c.translated);
        EXPECT_EQ(contextMenuTexts(), c.menu);
    }
}

} // namespace
