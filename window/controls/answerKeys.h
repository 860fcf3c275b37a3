// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed characters of the answer fields, each handed to the field's key
// handler before the field inserts it: the handler may let it pass, replace
// it or refuse it (0). Reached by Tab, a field selects its text once a screen
// reader has been told of the focus.

#include <QObject>

#include <functional>

class QLineEdit;

class AnswerKeys : public QObject
{
public:
    // handler: the field's key handler, given the character's 8-bit code.
    using Handler = std::function<void(QLineEdit *field, char &key)>;

    AnswerKeys(QObject *parent, Handler handler);
    void watch(QLineEdit *field);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Handler m_handler;
};
