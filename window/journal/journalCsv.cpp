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

// The journal's columns after the frequency, as the page shows them.
constexpr int kFrequencyColumn = 2;
constexpr int kAnswerColumn = 10;

std::string text(const QString &s)
{
    return s.toStdString();
}

} // namespace

QByteArray journalCsv(const Journal &journal, QDate date)
{
    const char decimalSign = answerSeparator();
    const char separator = decimalSign == ',' ? ';' : ',';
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
    rows.push_back(header);

    for (int row = 0; row < journal.rowCount(); ++row) {
        const lab::JournalRecord &record = contents.records[size_t(row)];
        std::vector<std::string> cells;
        for (int column = 0; column < journal.columnCount(); ++column) {
            if (column == kFrequencyColumn) {
                // Beside a letter the frequency stays hidden: it is what the
                // pupil has to find.
                const bool hidden = record.frequency.hidden();
                cells.push_back(hidden ? std::string() : std::to_string(record.frequency.hz));
                if (anyHidden)
                    cells.push_back(hidden ? text(hiddenLetter(record.frequency.hiddenButton)) : std::string());
            } else if (column == kAnswerColumn) {
                cells.push_back(record.answer ? text(answerText(*record.answer)) : std::string());
            } else {
                cells.push_back(text(journal.cellText(row, column)));
            }
        }
        rows.push_back(cells);
    }
    return QByteArray::fromStdString(lab::csvDocument(rows, separator));
}
