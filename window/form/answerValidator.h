// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds text that reaches an answer field by any route but a typed key (the
// context menu's paste, a middle-click paste of the X selection, a drop, an
// input method's commit) to the rule the key filter applies: the change is
// taken, either decimal separator made the language's one, or refused as a whole.

#include <QString>
#include <QValidator>

class QLineEdit;

class AnswerValidator : public QValidator
{
    Q_OBJECT

public:
    // Watches the edit's text, so that each change is judged against the
    // text it changes, and sets itself as the edit's validator.
    explicit AnswerValidator(QLineEdit *edit);

    State validate(QString &input, int &pos) const override;

    // Room for a wavelength to the hundredth ("1234,56") and a path length.
    static constexpr int kMaxLength = 8;

private:
    QString current_;
};
