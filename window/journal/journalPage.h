// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The journal page: the pupil's name and class, the table of records with a
// button to delete one, the worked results, the plot of what was heard, the
// conclusion, and the report's buttons. A place in the row of buttons is
// left free for one more.

#include <QObject>
#include <QRect>

class Journal;
class JournalPlot;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class JournalPage : public QObject
{
    Q_OBJECT

public:
    // The free place in the row of report buttons, in page coordinates.
    static constexpr QRect kFreeButtonPlace{822, 548, 160, 28};

    JournalPage(QFrame *page, Journal &journal);

    QFrame *frame() const { return m_page; }
    // A line under the buttons saying what was last done or went wrong.
    void showStatus(const QString &text);
    // Takes the pupil's texts from the journal, after it was replaced.
    void showPupilTexts();
    // The controls of the page in the order Tab visits them.
    QList<QWidget *> tabOrder() const;

signals:
    void saveReportRequested();
    void printRequested();
    void exportRequested();
    void newJournalRequested();

private:
    void refresh();
    void deleteSelectedRecord();

    QFrame *m_page;
    Journal &m_journal;
    QLineEdit *m_pupil;
    QLineEdit *m_class;
    QTableView *m_table;
    QPushButton *m_delete;
    QLabel *m_results;
    JournalPlot *m_plot;
    QLineEdit *m_conclusion;
    QList<QPushButton *> m_reportButtons;
    QLabel *m_status;
};
