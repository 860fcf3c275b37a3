// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class table: one row per pupil with their latest hand-in and its
// marks, then one row per file that could not be read, with the reason.
// Texts as shown, for the view, the CSV and the PDF; numbers to sort by.

#include "classroom/classFolder.h"

#include <QAbstractTableModel>
#include <QStringList>

class ClassTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What is off comes early, where the teacher's eye and a screen reader
    // reach it first.
    enum Column { Pupil, SchoolClass, Marks, HandedInAt, Versions, Records, Lambda400, Lambda600, Lambda800,
                  Lambda1000, Speed, Answers, Deal, ColumnCount };
    // The number a column sorts by, when it is not its text.
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassTable(QObject *parent = nullptr);

    // Takes a new reading of the folder; false, and the table left as it
    // stands, when it reads as before.
    bool setFolder(ClassFolder folder);
    const ClassFolder &folder() const { return m_folder; }
    // The hand-in of a row, or null for a file that could not be read.
    const HandedIn *handedIn(int row) const;

    static QStringList headers();
    QString cellText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const lab::FrequencyMark *markAt(const HandedIn &handedIn, int column) const;
    QVariant sortValue(int row, int column) const;
    bool isMarked(int row, int column) const;

    ClassFolder m_folder;
};
