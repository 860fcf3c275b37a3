// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/checkMessages.h"

#include "accessibility/accessibleControls.h"
#include "answerCheck.h"
#include "answers.h"
#include "bench.h"
#include "controls/formControls.h"
#include "journal/journal.h"
#include "journal/journalTexts.h"

#include <QLabel>
#include <QLocale>

namespace {

// Turns a grade into what the pupil reads and hears: one method writes the result label, another
// the count of tries, and a third sends the outcome as a single spoken message. The expected
// wavelength comes from the bench's current selection at each call, so a label keeps its old text
// until its method runs again.
constexpr QColor kRed(192, 0, 0);

} // namespace

CheckMessages::CheckMessages(const lab::Bench &bench, const Journal &journal, QLabel &result, QLabel &tries,
                             accessibility::LiveAnnouncer &announcer)
    : m_bench(bench)
    , m_journal(journal)
    , m_result(result)
    , m_tries(tries)
    , m_announcer(announcer)
{
}

void CheckMessages::describe() const
{
    // Only a plain check leaves a bare number in the label, so only then does the name supply the
    // unit.
    const bool plainCheck = !m_bench.teacher().gradeAnswer && !m_bench.teacher().hiddenFrequency;
    accessibility::setReadOutName(&m_result, plainCheck ? tr("Результат проверки: ожидаемая длина волны %1 см")
                                                        : tr("Результат проверки: %1"));
    accessibility::setReadOutName(&m_tries, tr("Попыток проверки на этой частоте: %1"));
}

QString CheckMessages::expectedText() const
{
    return QString::fromStdString(lab::checkText(m_bench.selection().ton, QLocale().decimalPoint().toStdString()));
}

void CheckMessages::showTries() const
{
    // The text is set even while the label is hidden.
    m_tries.setVisible(lab::triesCount(m_bench.teacher()));
    m_tries.setText(tr("Попыток: %1").arg(lab::triesAt(m_journal.contents().tries, m_bench.selection().ton)));
}

void CheckMessages::showGrade(const lab::Grade &grade) const
{
    // With no verdict the label holds the expected value alone, or just the acceptance; with both,
    // the value follows the verdict in brackets.
    QString text = grade.showExpected ? expectedText() : tr("Ответ принят");
    if (grade.verdict)
        text = grade.showExpected ? tr("%1 (%2)").arg(verdictText(*grade.verdict), expectedText())
                                  : verdictText(*grade.verdict);
    m_result.setText(text);
    QPalette colour = m_result.palette();
    // An absent verdict never equals Wrong, so an ungraded answer is green.
    colour.setColor(QPalette::WindowText, grade.verdict == lab::Verdict::Wrong ? kRed : kGreen);
    m_result.setPalette(colour);
}

void CheckMessages::announce(const QString &answer, const lab::Grade &grade) const
{
    QString message = tr("Ваш ответ: %1 см").arg(answer);
    if (grade.verdict)
        message += tr(". %1").arg(verdictText(*grade.verdict));
    else if (!grade.showExpected)
        message += tr(". Ответ принят");
    if (grade.showExpected)
        message += tr(". Ожидаемая длина волны: %1 см").arg(expectedText());
    // The count comes from the grade, not from the journal as in showTries.
    if (lab::triesCount(m_bench.teacher()))
        message += tr(". Попытка %1").arg(grade.tries);
    m_announcer.announce(message);
}
