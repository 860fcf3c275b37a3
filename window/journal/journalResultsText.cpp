// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalResultsText.h"

#include "journal/journalTexts.h"

#include "language/labLanguage.h"

#include <QCoreApplication>

namespace {

// Its texts, in a context lupdate can see.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(JournalResults)
};

// The optional fields choose the wording: no lambda asks for more maxima, lambda without error
// reports a single pair, and lambda with error gives the full line.
QString lineOf(const lab::FrequencyResult &r)
{
    const QString label = frequencyText(r.frequency);
    if (!r.lambda)
        return Texts::tr("%1: для длины волны нужны два максимума соседних номеров (записано номеров: %2)")
            .arg(label)
            .arg(r.maximaOrders);
    // A hidden frequency stays hidden: v = λ·f would give it away.
    const bool frequencyShown = !r.frequency.hidden() && r.speed;
    // Past this branch the error is set, and the code below reads spread, and speedError when the
    // speed is shown, without testing them, so the calculation must fill them together.
    if (!r.error) {
        const QString lambda = Texts::tr("%1: λ = %2 см по одной паре максимумов").arg(label, decimalText(*r.lambda, 1));
        return frequencyShown
            ? Texts::tr("%1; v = λ·f = %2 м/с (погрешность — от двух пар)").arg(lambda, decimalText(*r.speed, 0))
            : lambda;
    }
    // The first call fills %1 to %3 in one pass; each later call fills the lowest marker left, so
    // pairs must come before spread.
    const QString lambda = Texts::tr("%1: λ = %2 ± %3 см (пар: %4, разброс %5 см)")
                               .arg(label, decimalText(*r.lambda, 1), decimalText(*r.error, 1))
                               .arg(r.pairs)
                               .arg(decimalText(*r.spread, 1));
    return frequencyShown
        ? Texts::tr("%1; v = λ·f = %2 ± %3 м/с").arg(lambda, decimalText(*r.speed, 0), decimalText(*r.speedError, 0))
        : lambda;
}

} // namespace

QStringList resultLines(const std::vector<lab::FrequencyResult> &results)
{
    QStringList lines;
    for (const lab::FrequencyResult &result : results)
        lines << lineOf(result);
    // With no results a hint takes their place, so the list returned has at least one line.
    if (lines.isEmpty())
        lines << Texts::tr("Записей пока нет: на стенде поставьте микрофон в максимум и нажмите «Записать».");
    return lines;
}

// Has no hint of its own: when the grouping yields nothing, the list is empty and adds nothing to
// the result lines it follows in the report.
QStringList triesLines(const std::vector<lab::JournalTry> &tries)
{
    QStringList lines;
    for (const lab::TriesAtFrequency &each : lab::triesByFrequency(tries))
        lines << Texts::tr("%1: попыток проверки — %2, из них «Верно» — %3")
                     .arg(frequencyText(each.frequency))
                     .arg(each.tries)
                     .arg(each.right);
    return lines;
}

QString referenceLine()
{
    return Texts::tr("Скорость звука в воздухе: %1 м/с при 0 °C, %2 м/с при 20 °C.")
        .arg(decimalText(lab::kSoundSpeedAt0C, 0), decimalText(lab::kSoundSpeedAt20C, 0));
}
