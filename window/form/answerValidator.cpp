// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/answerValidator.h"

#include "answers.h"
#include "language/labLanguage.h"

#include <QLineEdit>

#include <algorithm>

AnswerValidator::AnswerValidator(QLineEdit *edit)
    : QValidator(edit)
    , current_(edit->text())
{
    // Every change that stands, the program's own read-outs included, is
    // the text the next change is judged against.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { current_ = text; });
    edit->setValidator(this);
    edit->setMaxLength(kMaxLength);
}

QValidator::State AnswerValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos); // the accepted text keeps the length of the inserted one
    // An edit replaces one stretch at a time: what lies between the common
    // start and the common end is what arrived.
    const qsizetype longest = std::min(current_.size(), input.size());
    qsizetype head = 0;
    while (head < longest && current_[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (tail < longest - head && current_[current_.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const qsizetype arrivedLength = input.size() - head - tail;
    if (arrivedLength == 0)
        return Acceptable;

    const QString arrived = input.mid(head, arrivedLength);
    const auto accepted = lab::filterAnswerText(arrived.toStdString(), current_.toStdString(), answerSeparator());
    if (!accepted)
        return Invalid;
    input.replace(head, arrivedLength, QString::fromStdString(*accepted));
    return Acceptable;
}
