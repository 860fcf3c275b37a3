// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab's short handbook, opened by F1 and the «?» button under the pages:
// HTML pages embedded under :/handbook/<language>/, shown in the lab's
// language, with «О программе» for the About box. One handbook per window,
// brought to the front when asked for again.

#include <QDialog>

class QTextBrowser;

class Handbook : public QDialog
{
    Q_OBJECT

public:
    explicit Handbook(QWidget *window);

    // Shows the handbook in front of its window.
    void showInFront();

    QTextBrowser *browser() const { return browser_; }

private:
    QTextBrowser *browser_;
};
