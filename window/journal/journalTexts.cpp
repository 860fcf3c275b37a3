// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalTexts.h"

#include "language/labLanguage.h"

#include <QCoreApplication>

#include <array>
#include <charconv>

namespace {

// Its texts, in a context lupdate can see.
struct Texts {
    // The class name here is the translation context, so it must stay equal to the one spelt out
    // in kLetters and hiddenLetter.
    Q_DECLARE_TR_FUNCTIONS(JournalTexts)
};

constexpr std::array kLetters = {QT_TRANSLATE_NOOP("JournalTexts", "А"), QT_TRANSLATE_NOOP("JournalTexts", "Б"),
                                 QT_TRANSLATE_NOOP("JournalTexts", "В"), QT_TRANSLATE_NOOP("JournalTexts", "Г")};

} // namespace

QString hiddenLetter(int32_t button)
{
    // Buttons 0 to 3 have letters; -1 or 4 gives "?" instead of reading outside the array.
    if (button < 0 || size_t(button) >= kLetters.size())
        return QStringLiteral("?");
    return QCoreApplication::translate("JournalTexts", kLetters[size_t(button)]);
}

QString frequencyText(const lab::RecordedFrequency &frequency)
{
    // A hidden frequency gives only its letter; its hz never reaches the text.
    return frequency.hidden() ? hiddenLetter(frequency.hiddenButton) : Texts::tr("%1 Гц").arg(frequency.hz);
}

QString answerText(double answer)
{
    // The shortest digits that give the value back: 82.5 stays "82,5".
    char digits[32];
    // to_chars ignores the locale, so the point is always "." and can be swapped below; it writes
    // no end mark, hence the length from ptr.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), answer, std::chars_format::fixed);
    QString text = QString::fromLatin1(digits, written.ptr - digits);
    return text.replace(QLatin1Char('.'), QLatin1Char(answerSeparator()));
}

QString verdictText(lab::Verdict verdict)
{
    return verdict == lab::Verdict::Correct ? Texts::tr("Верно") : Texts::tr("Неверно");
}
