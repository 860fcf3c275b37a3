// SPDX-License-Identifier: GPL-3.0-or-later
// The journal file keeps values, not texts: a journal of the first format,
// written by the lab before it kept values, comes back whole as values, and
// its records made in Russian and in English give one result per frequency
// in whichever language the lab now speaks.

#include "journal/journalResultsText.h"
#include "journal/journalStore.h"
#include "journalResults.h"
#include "language/labLanguage.h"

#include <gtest/gtest.h>

#include <limits>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

using lab::Verdict;

// Records in Russian at 400 and at a hidden frequency's «Б», in English at
// 400 Hz, 600 Hz and behind "C"; heard points under every label, one of
// them, "D", with no record to tell its frequency.
const QString kFormat1 = QStringLiteral(JOURNAL_DATA "/journal-format1.json");

lab::JournalRecord record(const char *time, lab::RecordedFrequency frequency, int level, int place, int a, int b,
                          bool maximum, int order, int amplitude, std::optional<double> answer,
                          std::optional<Verdict> verdict)
{
    return {time, frequency, level, place, a, b, std::abs(a - b), maximum, order, amplitude, answer, verdict};
}

lab::JournalContents format1AsValues()
{
    constexpr lab::RecordedFrequency hz400{400, -1}, hz600{600, -1}, hiddenB{800, 1}, hiddenC{1000, 2};
    lab::JournalContents journal;
    journal.pupil = "Иванова Мария";
    journal.schoolClass = "9 Б";
    journal.conclusion = "λ близка к 83 см; v ≈ 334 м/с";
    journal.records = {
        record("2026-12-24T10:15:00", hz400, 1000, 487, 472, 472, true, 0, 2000, {}, {}),
        record("2026-12-24T10:15:40", hz400, 1000, 536, 515, 431, true, 1, 2000, 83.5, Verdict::Correct),
        record("2026-12-24T10:16:05", hz400, 2000, 560, 536, 412, false, 1, 0, {}, {}),
        record("2026-12-25T09:01:10", hz400, 1000, 585, 559, 392, true, 2, 2000, 83.5, Verdict::Correct),
        record("2026-12-25T09:02:30", hz600, 3000, 487, 472, 472, true, 0, 6000, {}, {}),
        record("2026-12-25T09:03:00", hz600, 1000, 520, 501, 445, true, 1, 2000, 55, {}),
        record("2026-12-26T11:20:00", hiddenB, 4000, 487, 472, 472, true, 0, 8000, 41, Verdict::Wrong),
        record("2026-12-26T11:20:30", hiddenB, 1000, 511, 493, 452, true, 1, 2000, 0.5, {}),
        record("2026-12-27T12:00:00", hiddenC, 1000, 487, 472, 472, true, 0, 2000, 33.25, Verdict::Wrong),
    };
    journal.heard = {{hz400, 487, 2000, true},   {hz400, 488, 2000, true},   {hz400, 585, 2000, true},
                     {hiddenB, 487, 2000, true}, {hiddenC, 487, 2000, true}, {{0, 3}, 700, 1000, false}};
    return journal;
}

TEST(JournalFormat, AFirstFormatJournalComesBackAsValuesWithNothingLost)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("journal.json");
    ASSERT_TRUE(QFile::copy(kFormat1, path));
    JournalStore store(path);
    const JournalStore::Loaded loaded = store.load();
    ASSERT_FALSE(loaded.setAside) << loaded.reason.toStdString();
    EXPECT_EQ(loaded.contents, format1AsValues());

    // Saved again it is the second format, and the same.
    ASSERT_TRUE(store.save(loaded.contents));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\"version\":2"));
    EXPECT_EQ(JournalStore(path).load().contents, format1AsValues());
}

TEST(JournalFormat, OneResultPerFrequencyWithItsSpeedInEitherLanguage)
{
    const auto results = lab::frequencyResults(format1AsValues().records);
    const struct {
        LabLanguage language;
        QStringList lines;
    } cases[] = {
        {LabLanguage::Russian,
         {"400 Гц: λ = 83,5 ± 0,5 см (пар: 2, разброс 0,7 см); v = λ·f = 334 ± 2 м/с",
          "600 Гц: λ = 56,0 см по одной паре максимумов; v = λ·f = 336 м/с (погрешность — от двух пар)",
          "Б: λ = 41,0 см по одной паре максимумов",
          "В: для длины волны нужны два максимума соседних номеров (записано номеров: 1)"}},
        {LabLanguage::English,
         {"400 Hz: λ = 83.5 ± 0.5 cm (pairs: 2, spread 0.7 cm); v = λ·f = 334 ± 2 m/s",
          "600 Hz: λ = 56.0 cm from one pair of maxima; v = λ·f = 336 m/s (the error needs two pairs)",
          "B: λ = 41.0 cm from one pair of maxima",
          "C: the wavelength needs two maxima of neighbouring orders (orders recorded: 1)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.language));
        LabTexts texts = installLanguage(c.language);
        EXPECT_EQ(resultLines(results), c.lines);
    }
    QLocale::setDefault(QLocale::system());
}

// One value of a good journal file changed: the file as JSON, the array
// and item (or none for a top-level object), the field and its new value.
struct Change {
    const char *name;
    const char *array; // "records", "heard", "tries", or "deal" for the deal's object
    const char *field;
    QJsonValue value;
};

QByteArray changed(const QByteArray &good, const Change &change)
{
    QJsonObject top = QJsonDocument::fromJson(good).object();
    QJsonValue holder = top.value(change.array);
    if (holder.isArray()) {
        QJsonArray array = holder.toArray();
        QJsonObject item = array.first().toObject();
        item.insert(change.field, change.value);
        array.replace(0, item);
        holder = array;
    } else {
        QJsonObject object = holder.toObject();
        object.insert(change.field, change.value);
        holder = object;
    }
    top.insert(change.array, holder);
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

// Numbers the bench and the answer field never give, as an edited file may
// hold them: the file is refused whole and set aside, the lab neither
// overflows on them (UBSan) nor shows a wavelength made of them.
TEST(JournalFormat, ValuesTheBenchCannotGiveAreRefused)
{
    lab::JournalContents journal = format1AsValues();
    journal.deal = lab::JournalDeal{{800, 400, 1000, 600}, 1};
    journal.tries = {{"2026-12-24T10:16:00", {800, 0}, 41.5, Verdict::Wrong}};
    const QByteArray good = JournalStore::serialise(journal);
    constexpr int kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    const Change changes[] = {
        {"place at INT_MAX", "records", "place", kMax},
        {"place at INT_MIN", "records", "place", kMin},
        {"place left of the rail", "records", "place", 99},
        {"place right of the rail", "records", "place", 810},
        {"order at INT_MAX", "records", "order", kMax},
        {"order at INT_MIN", "records", "order", kMin},
        {"an order the path difference cannot have", "records", "order", 3},
        {"a path longer than the bench", "records", "a", 5000},
        {"a negative path", "records", "b", -472},
        {"d that is not |a − b|", "records", "d", 84},
        {"a level above the generator's", "records", "level", 4001},
        {"a negative amplitude", "records", "amplitude", -1},
        {"a frequency the generator has not", "records", "frequencyHz", 401},
        {"no frequency", "records", "frequencyHz", 0},
        {"a fifth hidden button", "records", "hiddenButton", 4},
        {"a negative answer", "records", "answer", -82.5},
        {"an answer of nine digits", "records", "answer", 123456789.0},
        {"a number where text belongs", "records", "verdict", 1},
        {"a verdict of another kind", "records", "verdict", "maybe"},
        {"a heard place at INT_MAX", "heard", "place", kMax},
        {"a heard amplitude at INT_MIN", "heard", "amplitude", kMin},
        {"a deal with a frequency twice", "deal", "buttonHz", QJsonArray{400, 400, 1000, 600}},
        {"a deal of three buttons", "deal", "buttonHz", QJsonArray{400, 800, 1000}},
        {"a start button that is not there", "deal", "startButton", 4},
        {"a try without a verdict", "tries", "verdict", QJsonValue::Null},
        {"a try's answer below zero", "tries", "answer", -1},
        {"a try of a frequency the generator has not", "tries", "frequencyHz", 123},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath("journal.json");
    for (const Change &change : changes) {
        SCOPED_TRACE(change.name);
        const QByteArray bytes = changed(good, change);
        ASSERT_NE(bytes, good);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const JournalStore::Loaded loaded = JournalStore(path).load();
        EXPECT_TRUE(loaded.setAside);
        EXPECT_EQ(loaded.contents, lab::JournalContents{});
        QFile::remove(loaded.setAsidePath);
    }

    // The first format's numbers are held to the same ranges.
    QFile format1(kFormat1);
    ASSERT_TRUE(format1.open(QIODevice::ReadOnly));
    const QByteArray old = format1.readAll();
    for (const Change &change : {Change{"place at INT_MAX", "records", "place", kMax},
                                 Change{"order at INT_MIN", "records", "order", kMin},
                                 Change{"an answer the field refuses", "records", "answer", "8x"}}) {
        SCOPED_TRACE(std::string("format 1, ") + change.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(changed(old, change));
        file.close();
        EXPECT_TRUE(JournalStore(path).load().setAside);
    }
}

} // namespace
