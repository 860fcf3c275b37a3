// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// «Класс»: the teacher's view of the class's shared folder. The table of
// every pupil's latest hand-in sorts by any column, opens a pupil's PDF and
// goes out as CSV or one PDF. The folder is read again when it changes, and
// every half minute for network folders that say nothing of changes; the
// reading is done off the window's thread.

#include "classroom/classFolder.h"
#include "settings/labSettings.h"

#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

class ClassTable;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

// How the class's hand-ins are marked under the lab's settings.
ClassMarking classMarking(const LabSettings &settings);

class ClassView : public QWidget
{
    Q_OBJECT

public:
    ClassView(QString folder, ClassMarking marking, QWidget *parent = nullptr);
    ~ClassView() override;

    const ClassTable &table() const { return *m_table; }
    // Reads the folder now; the table follows when it is read.
    void reload();

signals:
    // The table shows the folder as last read.
    void loaded();

private:
    void showFolder(ClassFolder folder);
    void openReport();
    void exportCsv();
    void exportPdf();
    void tell(const QString &text);

    QString m_folder;
    ClassMarking m_marking;
    ClassTable *m_table;
    QSortFilterProxyModel *m_sorted;
    QTableView *m_view;
    QLabel *m_status;
    QPushButton *m_open;
    QFileSystemWatcher *m_watcher;
    QTimer m_periodic;
    // While the folder is read; waited for when the view closes.
    QPointer<QThread> m_reader;
    // A change seen while a reading runs asks for one more after it.
    bool m_reading = false;
    bool m_readAgain = false;
};
