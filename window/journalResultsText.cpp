// SPDX-License-Identifier: GPL-3.0-or-later
#include "journalResultsText.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The translation context is the fixed name "JournalResults", so a catalogue entry for these lines
// is found only under that name.
QString tr(const char *text)
{
    return QCoreApplication::translate("JournalResults", text);
}

QString number(double value, int decimals)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    return russian.toString(value, 'f', decimals);
}

// The optional fields decide the wording. Without lambda the line only asks for more maxima; with
// lambda but no error it gives the value from one pair; with error it adds the spread and the pair
// count. Speed, spread and speedError are dereferenced without a test of their own, so whoever
// fills the result must set them along with lambda and error.
QString lineOf(const lab::FrequencyResult &r)
{
    const QString label = QString::fromStdString(r.frequencyLabel);
    if (!r.lambda)
        return tr("%1: для длины волны нужны два максимума соседних номеров (записано номеров: %2)")
            .arg(label)
            .arg(r.maximaOrders);
    // A hidden frequency stays hidden: v = λ·f would give it away.
    const bool frequencyShown = label == tr("%1 Гц").arg(r.frequencyHz);
    if (!r.error) {
        const QString lambda = tr("%1: λ = %2 см по одной паре максимумов").arg(label, number(*r.lambda, 1));
        return frequencyShown ? tr("%1; v = λ·f = %2 м/с (погрешность — от двух пар)").arg(lambda, number(*r.speed, 0))
                              : lambda;
    }
    // The three-string arg fills %1 to %3 in one pass. Each later arg takes the lowest number
    // left, so pairs must come before the spread.
    const QString lambda = tr("%1: λ = %2 ± %3 см (пар: %4, разброс %5 см)")
                               .arg(label, number(*r.lambda, 1), number(*r.error, 1))
                               .arg(r.pairs)
                               .arg(number(*r.spread, 1));
    return frequencyShown ? tr("%1; v = λ·f = %2 ± %3 м/с").arg(lambda, number(*r.speed, 0), number(*r.speedError, 0))
                          : lambda;
}

} // namespace

QStringList resultLines(const std::vector<lab::FrequencyResult> &results)
{
    QStringList lines;
    for (const lab::FrequencyResult &result : results)
        lines << lineOf(result);
    // The caller gets at least one line: with no results the list holds only this hint.
    if (lines.isEmpty())
        lines << tr("Записей пока нет: на стенде поставьте микрофон в максимум и нажмите «Записать».");
    return lines;
}

QString referenceLine()
{
    return tr("Скорость звука в воздухе: %1 м/с при 0 °C, %2 м/с при 20 °C.")
        .arg(number(lab::kSoundSpeedAt0C, 0), number(lab::kSoundSpeedAt20C, 0));
}
