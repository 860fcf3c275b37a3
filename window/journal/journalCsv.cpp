// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journalCsv.h"

#include "csv.h"
#include "journal/journal.h"
#include "journal/journalTexts.h"
#include "language/labLanguage.h"

#include <QCoreApplication>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(JournalCsv)
};

// The one column the table splits in two: the frequency in Hz, and the
// letter beside it where the frequency was hidden.
constexpr int kFrequencyColumn = 2;

// The checks made at the record's frequency up to the moment it was
// recorded: how many tries its answer took.
int triesBefore(const lab::JournalRecord &record, const std::vector<lab::JournalTry> &tries)
{
    int count = 0;
    for (const lab::JournalTry &attempt : tries)
        count += attempt.frequency.hz == record.frequency.hz && attempt.time <= record.time;
    return count;
}

std::string text(const QString &s)
{
    return s.toStdString();
}

} // namespace

QByteArray journalCsv(const Journal &journal, QDate date)
{
    const char separator = tableSeparator();
    const lab::JournalContents &contents = journal.contents();
    bool anyHidden = false;
    for (const lab::JournalRecord &record : contents.records)
        anyHidden = anyHidden || record.frequency.hidden();

    lab::TextTable rows;
    rows.push_back({text(Texts::tr("Ученик")), contents.pupil});
    rows.push_back({text(Texts::tr("Класс")), contents.schoolClass});
    rows.push_back({text(Texts::tr("Дата")), text(date.toString(Qt::ISODate))});
    rows.push_back({});

    const QStringList headers = Journal::headers();
    std::vector<std::string> header;
    for (int column = 0; column < headers.size(); ++column) {
        if (column != kFrequencyColumn) {
            header.push_back(text(headers[column]));
            continue;
        }
        header.push_back(text(Texts::tr("Частота, Гц")));
        if (anyHidden)
            header.push_back(text(Texts::tr("Буква")));
    }
    header.push_back(text(Texts::tr("Попытки")));
    rows.push_back(header);

    for (int row = 0; row < journal.rowCount(); ++row) {
        const lab::JournalRecord &record = contents.records[size_t(row)];
        std::vector<std::string> cells;
        for (int column = 0; column < journal.columnCount(); ++column) {
            if (column != kFrequencyColumn) {
                cells.push_back(text(journal.cellText(row, column)));
                continue;
            }
            // Beside a letter the frequency stays hidden: it is what the
            // pupil has to find.
            const lab::RecordedFrequency &frequency = record.frequency;
            cells.push_back(frequency.hidden() ? std::string() : std::to_string(frequency.hz));
            if (anyHidden)
                cells.push_back(frequency.hidden() ? text(hiddenLetter(frequency.hiddenButton)) : std::string());
        }
        cells.push_back(std::to_string(triesBefore(record, contents.tries)));
        rows.push_back(cells);
    }
    return QByteArray::fromStdString(lab::csvDocument(rows, separator));
}
