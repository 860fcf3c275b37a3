// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/journal.h"

#include "benchReading.h"
#include "journal/journalTexts.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// The order fixes the table's columns: kHeaders is indexed by these values and cellText switches
// on them, so a new column needs an entry in all three places, before ColumnCount.
enum Column { Number, Time, Frequency, Level, Place, PathA, PathB, Difference, Order, Amplitude, Answer, Verdict, ColumnCount };

// The macro only marks the texts for translation; they are looked up at each request, in headers()
// and headerData().
const char *const kHeaders[ColumnCount] = {
    QT_TRANSLATE_NOOP("Journal", "№"),
    QT_TRANSLATE_NOOP("Journal", "Время"),
    QT_TRANSLATE_NOOP("Journal", "Частота"),
    QT_TRANSLATE_NOOP("Journal", "Уровень"),
    QT_TRANSLATE_NOOP("Journal", "Место, см"),
    QT_TRANSLATE_NOOP("Journal", "a, см"),
    QT_TRANSLATE_NOOP("Journal", "b, см"),
    QT_TRANSLATE_NOOP("Journal", "Δ, см"),
    QT_TRANSLATE_NOOP("Journal", "Максимум"),
    QT_TRANSLATE_NOOP("Journal", "Амплитуда"),
    QT_TRANSLATE_NOOP("Journal", "Ваша λ, см"),
    QT_TRANSLATE_NOOP("Journal", "Оценка"),
};

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

Journal::Journal(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// The reset makes attached views drop what they held about the old rows; changed() follows once
// the model is consistent again.
void Journal::replace(lab::JournalContents contents)
{
    beginResetModel();
    m_contents = std::move(contents);
    endResetModel();
    emit changed();
}

void Journal::addRecord(const lab::JournalRecord &record)
{
    // The new row's index is the size before the append: with 3 records it is row 3. Views must be
    // told before the vector grows.
    const int row = int(m_contents.records.size());
    beginInsertRows({}, row, row);
    m_contents.records.push_back(record);
    endInsertRows();
    emit changed();
}

// The pupil, like the class, conclusion, deal and tries, is not a table cell, so no model signal
// is needed and changed() alone reports the edit.
void Journal::setPupil(const QString &pupil)
{
    m_contents.pupil = pupil.toStdString();
    emit changed();
}

void Journal::setSchoolClass(const QString &schoolClass)
{
    m_contents.schoolClass = schoolClass.toStdString();
    emit changed();
}

void Journal::setConclusion(const QString &conclusion)
{
    m_contents.conclusion = conclusion.toStdString();
    emit changed();
}

void Journal::setDeal(const lab::JournalDeal &deal)
{
    m_contents.deal = deal;
    emit changed();
}

void Journal::addTry(const lab::JournalTry &attempt)
{
    m_contents.tries.push_back(attempt);
    emit changed();
}

// Frequency and place together identify a point. The same pair with other values is overwritten
// where it stands, an identical point is ignored without a signal, and a new pair is appended.
// Listeners get heardChanged() here, not changed().
void Journal::noteHeard(const lab::HeardPoint &point)
{
    for (lab::HeardPoint &each : m_contents.heard) {
        if (each.frequency == point.frequency && each.place == point.place) {
            if (each == point)
                return;
            each = point;
            emit heardChanged();
            return;
        }
    }
    m_contents.heard.push_back(point);
    emit heardChanged();
}

QStringList Journal::headers()
{
    QStringList names;
    for (const char *header : kHeaders)
        names << QCoreApplication::translate("Journal", header);
    return names;
}

// The row must exist, as at() throws for one out of range; an unknown column gives an empty
// string.
QString Journal::cellText(int row, int column) const
{
    const lab::JournalRecord &r = m_contents.records.at(size_t(row));
    switch (column) {
    case Number: return QString::number(row + 1);
    case Time: {
        const QDateTime time = QDateTime::fromString(text(r.time), Qt::ISODate);
        // A time that doesn't parse as ISO is shown as it was stored.
        return time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : text(r.time);
    }
    case Frequency: return frequencyText(r.frequency);
    case Level: return QString::number(r.level);
    case Place: return QString::number(lab::shownPlace(r.place));
    case PathA: return QString::number(r.a);
    case PathB: return QString::number(r.b);
    case Difference: return QString::number(r.d);
    // The order is shown only for a record marked as a maximum; others get a dash.
    case Order: return r.maximum ? QString::number(r.order) : QStringLiteral("—");
    case Amplitude: return QString::number(r.amplitude);
    // The answer and the verdict are optional, and their cells stay blank until they are present.
    case Answer: return r.answer ? answerText(*r.answer) : QString();
    case Verdict: return r.verdict ? verdictText(*r.verdict) : QString();
    }
    return {};
}

int Journal::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a cell is being asked for its children; a flat table has none.
    return parent.isValid() ? 0 : int(m_contents.records.size());
}

int Journal::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant Journal::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return cellText(index.row(), index.column());
}

QVariant Journal::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // A screen reader says the word, not the sign.
    if (role == Qt::AccessibleTextRole && section == Number)
        return QCoreApplication::translate("Journal", "Номер");
    // The accessible role is handled before this test, which would otherwise turn it away.
    if (role != Qt::DisplayRole)
        return {};
    return QCoreApplication::translate("Journal", kHeaders[section]);
}

bool Journal::removeRows(int row, int count, const QModelIndex &parent)
{
    // A range reaching past the end is refused whole: with 5 records, row 3 and count 2 pass,
    // while count 3 changes nothing and returns false.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    // The model's last row is inclusive while erase() takes an exclusive end: row 3 and count 2
    // announce rows 3 to 4 and erase up to position 5.
    beginRemoveRows({}, row, row + count - 1);
    auto &records = m_contents.records;
    records.erase(records.begin() + row, records.begin() + row + count);
    endRemoveRows();
    emit changed();
    return true;
}
