// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds on each page: every object that says it is
// showing has a name. A reader is told each object's own state, so an
// object under a hidden page that claims to show is found there too.

#include "windowFixture.h"

#include <QAccessible>
#include <QApplication>

namespace {

using AccessibleNamesTest = WindowTest;

// Every object under iface that does not say it is invisible and has no
// name, as a path of roles and object names; the corner cell of a table
// counts only when skipCorners is false.
void collectNameless(QAccessibleInterface *iface, const QString &path, bool skipCorners, QStringList &nameless)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        const QString here =
            path + QStringLiteral("/%1 %2").arg(child->role()).arg(child->object() ? child->object()->objectName() : QString());
        const bool corner = i == 0 && iface->role() == QAccessible::Table && child->role() == QAccessible::Pane;
        if (!child->state().invisible && child->text(QAccessible::Name).trimmed().isEmpty() && !(corner && skipCorners))
            nameless << here;
        collectNameless(child, here, skipCorners, nameless);
    }
}

TEST_F(AccessibleNamesTest, EveryObjectThatSaysItShowsHasAName)
{
    struct Page {
        void (TForm1::*show)();
        // Qt's table has a nameless corner cell, there while the table shows.
        bool tableShows;
    };
    for (const Page &page : {Page{&TForm1::Button4Click, false}, Page{&TForm1::Button1Click, false},
                             Page{&TForm1::Button2Click, false}, Page{&TForm1::ButtonJournalClick, true}}) {
        (form.get()->*page.show)();
        QApplication::processEvents();
        QStringList nameless;
        collectNameless(QAccessible::queryAccessibleInterface(form.get()), QString(), page.tableShows, nameless);
        EXPECT_TRUE(nameless.isEmpty()) << nameless.join('\n').toStdString();
    }
}

} // namespace
