// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pupil's journal while the lab runs: the records as a table for the
// journal page, the pupil's texts and the amplitudes heard along the rail.
// Every change is signalled, so the owner can save it at once.

#include "journalRecord.h"

#include <QAbstractTableModel>
#include <QStringList>

class Journal : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit Journal(QObject *parent = nullptr);

    const lab::JournalContents &contents() const { return m_contents; }
    void replace(lab::JournalContents contents);

    void addRecord(const lab::JournalRecord &record);
    void setPupil(const QString &pupil);
    void setSchoolClass(const QString &schoolClass);
    void setConclusion(const QString &conclusion);
    void setDeal(const lab::JournalDeal &deal);
    void addTry(const lab::JournalTry &attempt);
    // The latest amplitude heard at a place replaces the one before.
    void noteHeard(const lab::HeardPoint &point);

    // The table's texts as shown, with decimal commas, for the page, the
    // report and the CSV export.
    static QStringList headers();
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;

signals:
    // Records, pupil or conclusion changed.
    void changed();
    // Only a heard point changed: frequent while the microphone moves.
    void heardChanged();

private:
    lab::JournalContents m_contents;
};
