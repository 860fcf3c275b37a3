// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab journal as the window owns it: the journal's page, the journal
// kept on disk after every change, the records the window hands it, and the
// report, print and CSV export from the page. It knows the bench only by the
// readings it is given.

#include "benchReading.h"
#include "journalRecord.h"
#include "labState.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace accessibility {
class LiveAnnouncer;
}
class Journal;
class JournalPage;
class JournalSaver;
class JournalStore;
class QFrame;
class QWidget;

struct JournalFolders {
    QString reportFolder; // reports and CSV files
    QString journalFile;  // the journal itself
};

// Where the journal goes: the school's report folder when it names one,
// else the one given, else the user's Documents; the journal file given,
// else journal.json in the user's data folder (~/.local/share/interference).
JournalFolders journalPlaces(JournalFolders given, const QString &schoolReportFolder);

class LabJournal : public QObject
{
    Q_OBJECT

public:
    // page: an empty page of the window's, shown by the "Журнал" button;
    // the window also stands under the journal's messages.
    LabJournal(QWidget &window, QFrame *page, accessibility::LiveAnnouncer *announcer, JournalFolders folders);
    ~LabJournal() override;

    QFrame *page() const;
    QList<QWidget *> pageTabOrder() const;
    const Journal &journal() const { return *m_journal; }
    const JournalFolders &folders() const { return m_folders; }
    // Waits until every change so far is on disk.
    void waitUntilSaved();

    // What a record calls the frequency: "400 Гц" unless set otherwise (a
    // letter, when the pupil must find the frequency).
    void setFrequencyLabel(std::function<QString(int32_t hz)> label);
    // A verdict on the pupil's wavelength in a record ("Верно"), or empty.
    void setVerdict(std::function<QString(const lab::JournalRecord &)> verdict);

    // The microphone was heard with the generator on.
    void noteHeard(const lab::LabState &selection, const lab::BenchReading &reading);
    // A record of the bench as it reads now, with the pupil's answer as typed.
    void record(const lab::LabState &selection, const lab::BenchReading &reading, const QString &answer);

public slots:
    void saveReport();
    void printReport();
    void exportCsv();
    void startNewJournal();

private:
    void load();
    void save();
    void saved(bool ok, const QString &error);
    void tell(const QString &text);
    void warn(const QString &text);
    QString reportPath(const QString &suffix) const;
    bool reportFolderReady();

    QWidget &m_window;
    accessibility::LiveAnnouncer *m_announcer;
    JournalFolders m_folders;
    Journal *m_journal;
    std::unique_ptr<JournalStore> m_store;
    // Ends before the store: it writes what is pending first.
    std::unique_ptr<JournalSaver> m_saver;
    JournalPage *m_page;
    // What is heard changes at every step of a drag; it is saved at most
    // once a second.
    QTimer m_heardSave;
    bool m_saveFailed = false;
    std::function<QString(int32_t)> m_frequencyLabel;
    std::function<QString(const lab::JournalRecord &)> m_verdict;
};
