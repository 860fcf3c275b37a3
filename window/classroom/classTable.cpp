// SPDX-License-Identifier: GPL-3.0-or-later
#include "classroom/classTable.h"

#include "journal/journalTexts.h"
#include "labState.h"
#include "language/labLanguage.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QLocale>

namespace {

// Turns one reading of a class folder into table cells. Rows run first through m_folder.latest and
// then through m_folder.unreadable, and handedIn() settles which part a row is in by giving null
// for the second. data() passes text requests to cellText(), sort keys to sortValue() and the
// choice of red to isMarked(). The lambda columns find their measurement by frequency through
// markAt(), so a pupil may have measured just some of them. setFolder() is where the rows change,
// and a pointer from handedIn() must not be kept across it.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ClassTable)
};

constexpr int kFirstLambda = ClassTable::Lambda400;

// Takes lambda columns only: Lambda400 gives index 0 and Lambda1000 gives 3. A lower column would
// go negative and wrap in the cast to size_t, so markAt() checks the range before calling this.
int32_t columnHz(int column)
{
    return lab::kFrequencyTable[size_t(column - kFirstLambda)].ton;
}

// With the decimal separator of the lab's language, as the journal shows numbers.
QString lambdaText(const lab::FrequencyMark &mark)
{
    // Too few maxima still give a text, which tells this cell from the empty one of a frequency
    // that was not measured.
    if (!mark.result.lambda)
        return Texts::tr("мало максимумов");
    QString text = decimalText(*mark.result.lambda, 1);
    if (mark.result.error)
        text = Texts::tr("%1 ± %2").arg(text, decimalText(*mark.result.error, 1));
    return text;
}

QString dealText(const lab::FrequencyDeal &deal)
{
    QStringList parts;
    // The position i picks the letter, while deal[i] is itself an index into kFrequencyTable, not
    // a frequency in Hz.
    for (size_t i = 0; i < deal.size(); ++i)
        parts << Texts::tr("%1 %2 Гц").arg(hiddenLetter(int32_t(i))).arg(lab::kFrequencyTable[size_t(deal[i])].ton);
    return parts.join(QStringLiteral(", "));
}

// Gathers every remark on the hand-in into one cell, joined by semicolons; an empty list at the
// end means there is nothing to remark on.
QString marksText(const HandedIn &handedIn)
{
    const lab::PupilMarks &marks = handedIn.marks;
    QStringList odd;
    if (handedIn.foreignDeal)
        odd << Texts::tr("частоты не этого ученика: работа сделана под другим именем");
    if (marks.frequencies.empty())
        odd << Texts::tr("нет измерений");
    for (const lab::FrequencyMark &mark : marks.frequencies) {
        // Tested before the distance from the expected value, so a frequency with both flags gets
        // this remark alone.
        if (mark.fewMaxima)
            odd << Texts::tr("%1 Гц: меньше двух соседних максимумов").arg(mark.result.frequency.hz);
        else if (mark.off)
            odd << Texts::tr("%1 Гц: λ далеко от %2 см").arg(mark.result.frequency.hz).arg(decimalText(mark.expectedLambda, 1));
    }
    return odd.isEmpty() ? Texts::tr("в порядке") : odd.join(QStringLiteral("; "));
}

} // namespace

ClassTable::ClassTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

bool ClassTable::setFolder(ClassFolder folder)
{
    // Compared before the reset begins, since a model reset makes attached views drop their
    // selection and current cell.
    if (sameReading(folder, m_folder))
        return false;
    beginResetModel();
    m_folder = std::move(folder);
    endResetModel();
    return true;
}

const HandedIn *ClassTable::handedIn(int row) const
{
    // With 3 hand-ins and 2 unreadable files, rows 0 to 2 give a pointer and rows 3 and 4 give
    // null, as does a negative row.
    return row >= 0 && size_t(row) < m_folder.latest.size() ? &m_folder.latest[size_t(row)] : nullptr;
}

QStringList ClassTable::headers()
{
    // The names must stand in the order of the Column enum, because headerData() uses the section
    // number as an index into this list.
    QStringList names{Texts::tr("Ученик"), Texts::tr("Класс"), Texts::tr("Отметка"), Texts::tr("Сдано"),
                      Texts::tr("Сдач"), Texts::tr("Записей")};
    for (const lab::FrequencyRow &row : lab::kFrequencyTable)
        names << Texts::tr("λ при %1 Гц, см").arg(row.ton);
    names << Texts::tr("v, м/с") << Texts::tr("Ответы") << Texts::tr("Частоты ученика");
    return names;
}

const lab::FrequencyMark *ClassTable::markAt(const HandedIn &handedIn, int column) const
{
    if (column < kFirstLambda || column > Lambda1000)
        return nullptr;
    // The first mark with the column's frequency wins; null after the loop means the pupil has
    // none for it.
    for (const lab::FrequencyMark &mark : handedIn.marks.frequencies)
        if (mark.result.frequency.hz == columnHz(column))
            return &mark;
    return nullptr;
}

QString ClassTable::cellText(int row, int column) const
{
    const HandedIn *h = handedIn(row);
    if (!h) {
        // The row must be below rowCount() here. With 3 hand-ins, row 4 is the unreadable file at
        // index 1.
        const UnreadableFile &file = m_folder.unreadable[size_t(row) - m_folder.latest.size()];
        if (column == Pupil)
            return file.fileName;
        return column == Marks ? Texts::tr("не прочитан: %1").arg(file.reason) : QString();
    }
    switch (column) {
    case Pupil:
        return QString::fromStdString(h->journal.pupil);
    case SchoolClass:
        return QString::fromStdString(h->journal.schoolClass);
    case HandedInAt:
        return h->at.isValid() ? QLocale().toString(h->at, QLocale::ShortFormat) : Texts::tr("неизвестно");
    case Versions:
        return QString::number(h->versions);
    case Records:
        return QString::number(h->marks.records);
    case Speed:
        return h->marks.speed ? decimalText(*h->marks.speed, 1) : QString();
    case Answers:
        // With no tries the cell says so in a word instead of showing 0 out of 0.
        return h->marks.tries ? Texts::tr("%1 верно из %2").arg(h->marks.right).arg(h->marks.tries) : Texts::tr("нет");
    case Deal:
        return h->deal ? dealText(*h->deal) : QString();
    case Marks:
        return marksText(*h);
    default:
        if (const lab::FrequencyMark *mark = markAt(*h, column))
            return lambdaText(*mark);
        return {};
    }
}

QVariant ClassTable::sortValue(int row, int column) const
{
    const HandedIn *h = handedIn(row);
    // An unreadable file has no numbers, so its key is the shown text, which is empty outside the
    // Pupil and Marks columns.
    if (!h)
        return cellText(row, column);
    switch (column) {
    case HandedInAt:
        return h->at;
    case Versions:
        return h->versions;
    case Records:
        return h->marks.records;
    case Speed:
        // A missing speed sorts as 0, though its cell is empty.
        return h->marks.speed.value_or(0);
    case Answers:
        // Only the right answers count: 3 right out of 10 sorts above 2 right out of 2.
        return h->marks.right;
    case Marks:
        return int(h->marks.odd);
    default:
        // A measured frequency without a wavelength sorts as 0; one that was not measured falls
        // through to its empty text.
        if (const lab::FrequencyMark *mark = markAt(*h, column))
            return mark->result.lambda.value_or(0);
        return cellText(row, column);
    }
}

bool ClassTable::isMarked(int row, int column) const
{
    const HandedIn *h = handedIn(row);
    // An unreadable file is marked in every column, so its whole row is red.
    if (!h)
        return true;
    if (column == Marks)
        return h->marks.odd;
    const lab::FrequencyMark *mark = markAt(*h, column);
    return mark && (mark->off || mark->fewMaxima);
}

int ClassTable::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows: a valid parent is a cell, and must report 0 or the model would
    // look like a tree.
    return parent.isValid() ? 0 : int(m_folder.latest.size() + m_folder.unreadable.size());
}

int ClassTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ClassTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cellText(index.row(), index.column());
    case SortRole:
        return sortValue(index.row(), index.column());
    case Qt::ForegroundRole:
        // An empty QVariant leaves the view its own text colour.
        return isMarked(index.row(), index.column()) ? QBrush(QColor(192, 0, 0)) : QVariant();
    default:
        return {};
    }
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bounds are checked here because QStringList::at() requires a valid index.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return headers().at(section);
}
