// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/answerKeys.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

bool isEditingShortcut(const QKeyEvent &key)
{
    for (const QKeySequence::StandardKey shortcut : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut,
                                                     QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(shortcut))
            return true;
    return false;
}

} // namespace

AnswerKeys::AnswerKeys(QObject *parent, Handler handler)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

void AnswerKeys::watch(QLineEdit *field)
{
    field->installEventFilter(this);
}

bool AnswerKeys::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (field && event->type() == QEvent::FocusIn) {
        // Reached by Tab, a field selects its text while taking the focus,
        // and so tells a reader of its caret and selection before Qt tells
        // of the focus: Orca then follows the caret silently and drops the
        // focus as the one it already has. The field takes the focus plainly
        // and selects right after, once the focus has been told.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &plain);
        QTimer::singleShot(0, field, [field] {
            if (field->hasFocus())
                field->selectAll();
        });
        return true;
    }
    if (!field || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);

    // Only typed characters go through the handler: Delete, the arrows and
    // the other editing keys carry no character (Delete's is DEL) and work as
    // usual, Tab keeps moving the focus. The standard editing shortcuts carry
    // a control character but type nothing: the field acts on them, and what
    // a paste brings in meets the answer rule in the field's validator.
    const auto *keyEvent = static_cast<QKeyEvent *>(event);
    const int keyCode = keyEvent->key();
    const QString typed = keyEvent->text();
    if (typed.size() != 1 || keyCode == Qt::Key_Delete || keyCode == Qt::Key_Tab || keyCode == Qt::Key_Backtab
        || isEditingShortcut(*keyEvent))
        return false;
    // Beyond ASCII there are only letters and signs, none of which an answer takes.
    const char16_t code = typed.front().unicode();
    if (code >= 0x80)
        return true;

    char key = static_cast<char>(code);
    m_handler(field, key);
    if (key == 0)
        return true;
    if (key == static_cast<char>(code))
        return false; // the field inserts it as usual
    field->insert(QString(QChar(key)));
    return true;
}
