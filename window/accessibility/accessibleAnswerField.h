// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An answer field as a screen reader meets it: an editable text whose line is
// its whole text, and whose edits through the reader (insert, delete,
// replace, set the contents) are made as the keyboard makes them, so the
// field's validator and length cap hold for them too. Qt's own line edit
// interface sets the text directly, past the validator, and gives a reader
// the field's line one character short when the caret is at its end.

#include <QAccessibleWidget>

class QLineEdit;

namespace accessibility {

class AnswerField : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface
{
public:
    explicit AnswerField(QLineEdit *edit);

    QLineEdit *edit() const;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // Offsets from a reader, kept within the text.
    int clamped(int offset) const;
};

} // namespace accessibility
