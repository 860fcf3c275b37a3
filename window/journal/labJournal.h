// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lab journal as the window owns it: the journal's page, the journal
// kept on disk after every change, the records the window hands it, and the
// report, print and CSV export from the page. It knows the bench only by the
// readings it is given.

#include "benchReading.h"
#include "journalRecord.h"
#include "labState.h"
#include "teacherSettings.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace accessibility {
class LiveAnnouncer;
}
class Journal;
class JournalPage;
class JournalSaver;
class JournalStore;
class QFrame;
class QThread;
class QPushButton;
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
    // The window stands under the journal's messages.
    LabJournal(QWidget &window, accessibility::LiveAnnouncer *announcer, JournalFolders folders);
    ~LabJournal() override;

    // Builds the journal's page on page, an empty page of the window's shown
    // by the "Журнал" button; once, when the page is first wanted. Until
    // then what the page would say waits for it.
    void buildPage(QFrame *page);
    // The page, or null before it is built.
    QFrame *page() const;
    // Its controls in the order Tab visits them; none before it is built.
    QList<QWidget *> pageTabOrder() const;
    // Read from its file once the window has first been painted, or when
    // first wanted before that.
    const Journal &journal();
    const JournalFolders &folders() const { return m_folders; }
    // Waits until every change so far is on disk, or its save has failed.
    void waitUntilSaved();
    // Whether the journal on disk lacks changes the window holds: its last
    // save failed, or another lab keeps it and this one only reads it.
    bool unsaved() const { return m_saveFailed || m_changedReadOnly; }

    // The frequency as a record keeps it: shown, unless set otherwise (its
    // button, when the pupil must find the frequency).
    void setFrequency(std::function<lab::RecordedFrequency(int32_t hz)> frequency);
    // A verdict on the pupil's wavelength as typed, or none.
    void setVerdict(std::function<std::optional<lab::Verdict>(std::string_view answer)> verdict);

    // The hidden frequencies' deal the journal plays under the teacher's
    // settings: the one it keeps, or else one from draw, kept until «Новый журнал».
    const lab::JournalDeal &takeDeal(const lab::TeacherSettings &teacher, const std::function<uint32_t()> &draw);
    // Keeps a try of the check for good.
    void keepTry(const lab::JournalTry &attempt);

    // The pupil's name and class, given before the bench opens.
    void namePupil(const QString &pupil, const QString &schoolClass);
    // «Сдать работу» on the page, handing in to the class's shared folder;
    // offered before the page is built.
    void offerHandIn(const QString &classFolder);

    // The microphone was heard with the generator on.
    void noteHeard(const lab::LabState &selection, const lab::BenchReading &reading);
    // A record of the bench as it reads now, with the pupil's answer as typed.
    void record(const lab::LabState &selection, const lab::BenchReading &reading, const QString &answer);

signals:
    // What a record said it holds, just before it is kept.
    void recorded(const QString &told);
    // «Новый журнал» was confirmed: the journal is empty, with no deal.
    void newJournalStarted();
    // The journal changed, after it was read.
    void changed();

public slots:
    void saveReport();
    void printReport();
    void exportCsv();
    void startNewJournal();
    void handInWork();

protected:
    // Closing the window with changes unsaved asks first.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mayClose();
    void ensureLoaded();
    void load();
    QString readOnlyText() const;
    void save();
    void saved(bool ok, const QString &error);
    // The page's status line, kept for the page until it is built.
    void showStatus(const QString &text);
    void tell(const QString &text);
    void warn(const QString &text);
    bool reportFolderReady();
    // Writes bytes as a new file in the report folder and says so: saved
    // with the file's path for %1, or failed with the folder's for %1 and
    // the reason for %2.
    void publishReportFile(const QString &extension, const QByteArray &bytes, const QString &saved,
                           const QString &failed);

    QWidget &m_window;
    accessibility::LiveAnnouncer *m_announcer;
    JournalFolders m_folders;
    Journal *m_journal;
    std::unique_ptr<JournalStore> m_store;
    // Ends before the store: it writes what is pending first.
    std::unique_ptr<JournalSaver> m_saver;
    JournalPage *m_page = nullptr;
    QString m_status;
    QString m_classFolder;
    QPushButton *m_handIn = nullptr;
    QPointer<QThread> m_handInWriter; // while a hand-in is written
    // What is heard changes at every step of a drag; it is saved at most
    // once a second.
    QTimer m_heardSave;
    bool m_saveFailed = false;
    QString m_saveError;
    bool m_closeUnsaved = false; // the pupil chose to close all the same
    bool m_loaded = false;
    bool m_readOnly = false;
    bool m_changedReadOnly = false;
    QPointer<QMessageBox> m_unsavedQuestion; // asked and not yet answered
    std::function<lab::RecordedFrequency(int32_t)> m_frequency;
    std::function<std::optional<lab::Verdict>(std::string_view)> m_verdict;
};
