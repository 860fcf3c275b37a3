// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/accessibleAnswerField.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace accessibility {

// Presents a one-line QLineEdit to assistive technology as editable text. Everything is read from
// the edit on demand and no copy of the text is kept, so an answer reflects the field at that
// moment. Incoming offsets are mostly brought into the text's range first, and the editing calls
// work by moving the field's own selection, so the caret moves with them.
AnswerField::AnswerField(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *AnswerField::edit() const
{
    // The cast relies on the constructor, which accepts nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

QString AnswerField::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? edit()->text() : QAccessibleWidget::text(t);
}

QAccessible::State AnswerField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !edit()->isReadOnly();
    state.readOnly = edit()->isReadOnly();
    state.selectableText = true;
    return state;
}

void *AnswerField::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast must name its interface: the bases lie at different addresses within the object,
    // and the caller turns the void pointer straight back into the interface it asked for.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AnswerField::clamped(int offset) const
{
    // The upper bound is the text's length itself, the caret position after the last character.
    return std::clamp(offset, 0, characterCount());
}

void AnswerField::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AnswerField::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void AnswerField::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void AnswerField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AnswerField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int start = clamped(startOffset);
    // QLineEdit takes a length, not an end. Offsets 5 and 2 give -3, which selects characters 2 to
    // 4 backwards.
    edit()->setSelection(start, clamped(endOffset) - start);
}

int AnswerField::cursorPosition() const
{
    return edit()->cursorPosition();
}

void AnswerField::setCursorPosition(int position)
{
    edit()->setCursorPosition(clamped(position));
}

QString AnswerField::text(int startOffset, int endOffset) const
{
    const int start = clamped(startOffset);
    // A negative end means the end of the text.
    const int end = endOffset < 0 ? characterCount() : clamped(endOffset);
    // A reversed range must give length 0: mid() reads -1 as "all the rest", so 3 to 2 would
    // otherwise return the tail.
    return edit()->text().mid(start, std::max(0, end - start));
}

QString AnswerField::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                  int *endOffset) const
{
    // One line, one paragraph: the whole text, wherever the caret is.
    if (boundaryType == QAccessible::LineBoundary || boundaryType == QAccessible::ParagraphBoundary
        || boundaryType == QAccessible::NoBoundary) {
        *startOffset = 0;
        *endOffset = characterCount();
        return edit()->text();
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int AnswerField::characterCount() const
{
    return int(edit()->text().size());
}

QRect AnswerField::characterRect(int offset) const
{
    // The answers are short enough never to scroll: the text starts where
    // the caret stands at its start.
    const QString text = edit()->text();
    const int at = clamped(offset);
    const QFontMetrics metrics(edit()->font());
    const QRect line = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // With the caret at x 40 after 24 pixels of text, the text starts at 16.
    const int start = line.center().x() - metrics.horizontalAdvance(text.left(edit()->cursorPosition()));
    const QRect character(start + metrics.horizontalAdvance(text.left(at)), line.top(),
                          metrics.horizontalAdvance(text.mid(at, 1)), line.height());
    // The caret rectangle is in widget coordinates, while accessibility clients expect screen
    // coordinates.
    return character.translated(edit()->mapToGlobal(QPoint(0, 0)));
}

int AnswerField::offsetAtPoint(const QPoint &point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AnswerField::scrollToSubstring(int, int) {}

QString AnswerField::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Each edit selects the stretch it changes and types over it, so the field's
// validator and length cap judge it as they judge a key or a paste.
void AnswerField::deleteText(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
    // Without a selection, del() would remove the character after the caret, so an empty range
    // must stop here.
    if (edit()->hasSelectedText())
        edit()->del();
}

void AnswerField::insertText(int offset, const QString &text)
{
    // Equal offsets select nothing, so the replacement removes nothing.
    replaceText(offset, offset, text);
}

void AnswerField::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int start = clamped(startOffset);
    // Unlike in setSelection, a reversed range selects nothing: 5 to 2 inserts at 5.
    edit()->setSelection(start, std::max(0, clamped(endOffset) - start));
    edit()->insert(text);
}

} // namespace accessibility
