// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/labJournal.h"

#include "accessibility/accessibleControls.h"
#include "controls/formControls.h"
#include "controls/labTitle.h"
#include "journal/handIn.h"
#include "journal/journal.h"
#include "journal/journalCsv.h"
#include "journal/journalPage.h"
#include "journal/journalReport.h"
#include "journal/journalSaver.h"
#include "journal/journalStore.h"
#include "journal/journalTexts.h"
#include "journalLimits.h"
#include "lessonDeal.h"
#include "journal/reportFiles.h"
#include "print/reportPrinter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

namespace {

// Keeps one journal in memory and joins it to its file, its page and the window's closing. The
// file is read on first need through ensureLoaded; after that a change in the Journal comes back
// as a signal, goes through save to the saver, and its outcome returns to saved. Messages pass
// through showStatus, tell or warn, which differ in how loudly they speak, and the last one waits
// in m_status until a page exists. Questions and warnings do not block: what follows an answer
// runs later, from a callback.
QMessageBox *nonModalBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto *box = new QMessageBox(icon, labTitle(), text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is not shown yet: the caller picks open(), which makes it modal to its window, or
    // show(), which leaves the window usable.
    return box;
}

struct Question {
    // Becomes the box's object name; the pupil does not see it.
    const char *name;
    QString text;
    QString yes; // the button that goes ahead
    QString no;  // the default, which leaves things as they are
};

// Asks without waiting; yes runs if the pupil goes ahead.
QMessageBox *ask(QWidget *parent, const Question &question, std::function<void()> yes)
{
    auto *box = new QMessageBox(QMessageBox::Question, labTitle(), question.text, QMessageBox::Yes | QMessageBox::No,
                                parent);
    box->setObjectName(question.name);
    // Enter pressed without thought leaves things as they are.
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(question.yes);
    box->button(QMessageBox::No)->setText(question.no);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The callback belongs to the box and goes with it. An answer other than Yes ends the question
    // without running yes.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, yes = std::move(yes)](QAbstractButton *button) {
        if (box->standardButton(button) == QMessageBox::Yes)
            yes();
    });
    // Returns at once, before any answer. The box deletes itself when closed, so a caller that
    // keeps the pointer needs a QPointer.
    box->open();
    return box;
}

} // namespace

// Fills the gaps in order of rank. With a school folder "/s" and a given folder "/g" the reports
// go to "/s"; with neither, to Documents. The school's setting does not touch the journal file.
JournalFolders journalPlaces(JournalFolders given, const QString &schoolReportFolder)
{
    if (!schoolReportFolder.isEmpty())
        given.reportFolder = schoolReportFolder;
    if (given.reportFolder.isEmpty())
        given.reportFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (given.journalFile.isEmpty())
        given.journalFile = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .filePath(QStringLiteral("journal.json"));
    return given;
}

// The store takes its path from m_folders, so m_folders must stay declared before m_store. The
// journal is not loaded here; that waits for ensureLoaded. The frequency function has a default
// because it is called without a check, while the verdict function may stay empty.
LabJournal::LabJournal(QWidget &window, accessibility::LiveAnnouncer *announcer, JournalFolders folders)
    : QObject(&window)
    , m_window(window)
    , m_announcer(announcer)
    , m_folders(std::move(folders))
    , m_journal(new Journal(this))
    , m_store(std::make_unique<JournalStore>(m_folders.journalFile))
    , m_frequency([](int32_t hz) { return lab::RecordedFrequency{hz, lab::RecordedFrequency::kShown}; })
{
    // The window that closes is the given window's top level, which may be
    // a frame made around it once it is built: watched from the first show.
    window.installEventFilter(this);

    // The saver fetches the contents through this function, so it needs the journal alive for as
    // long as it lives itself. The journal is a child object, deleted only after the members are
    // gone.
    m_saver = std::make_unique<JournalSaver>(*m_store, [this] { return m_journal->contents(); });
    connect(m_saver.get(), &JournalSaver::saved, this, &LabJournal::saved);
    // Slots run in the order they were connected: a change is handed to the saver before others
    // hear of it through changed.
    connect(m_journal, &Journal::changed, this, &LabJournal::save);
    connect(m_journal, &Journal::changed, this, &LabJournal::changed);
    m_heardSave.setSingleShot(true);
    m_heardSave.setInterval(1000);
    connect(&m_heardSave, &QTimer::timeout, this, &LabJournal::save);
    // A running timer is not started again, or a long drag would put the save off until it ended.
    // Steps at 0, 300 and 900 ms give one save at 1000 ms.
    connect(m_journal, &Journal::heardChanged, &m_heardSave, [this] {
        if (!m_heardSave.isActive())
            m_heardSave.start();
    });
}

LabJournal::~LabJournal()
{
    // What was heard in the last second is still waiting for the timer, which will not fire any
    // more; it is passed to the saver before the saver ends.
    if (m_heardSave.isActive())
        save();
    // A hand-in under way is written to its end: a half-made one would stay in the class's folder.
    if (m_handInWriter)
        m_handInWriter->wait();
}

const Journal &LabJournal::journal()
{
    ensureLoaded();
    return *m_journal;
}

void LabJournal::buildPage(QFrame *page)
{
    // The page is built from the loaded journal, so its first view already shows the records.
    ensureLoaded();
    m_page = new JournalPage(page, *m_journal);
    page->setAccessibleName(tr("Журнал"));
    connect(m_page, &JournalPage::saveReportRequested, this, &LabJournal::saveReport);
    connect(m_page, &JournalPage::printRequested, this, &LabJournal::printReport);
    connect(m_page, &JournalPage::exportRequested, this, &LabJournal::exportCsv);
    connect(m_page, &JournalPage::newJournalRequested, this, &LabJournal::startNewJournal);
    m_page->showPupilTexts();
    // A message from before the page existed, such as that of a journal set aside, is shown now.
    if (!m_status.isEmpty())
        m_page->showStatus(m_status);
    // The hand-in button is made only if offerHandIn gave a folder before this call; a later offer
    // does not add it.
    if (m_classFolder.isEmpty())
        return;
    // Beside «Удалить запись», under the plot.
    m_handIn = addButton(page, {"ButtonHandIn", {782, 348, 200, 28}, "", kArial16});
    m_handIn->setText(tr("Сдать работу"));
    m_handIn->setAccessibleDescription(tr("Записать журнал и отчёт в папку класса для учителя"));
    connect(m_handIn, &QPushButton::clicked, this, &LabJournal::handInWork);
}

QFrame *LabJournal::page() const
{
    return m_page ? m_page->frame() : nullptr;
}

QList<QWidget *> LabJournal::pageTabOrder() const
{
    if (!m_page)
        return {};
    QList<QWidget *> order = m_page->tabOrder();
    // The button is added here and not by JournalPage, so it is missing from the page's own order
    // and goes last.
    if (m_handIn)
        order << m_handIn;
    return order;
}

void LabJournal::namePupil(const QString &pupil, const QString &schoolClass)
{
    // Loading replaces the whole contents. Done after the name was set, it would wipe the name
    // out; the other methods that change the journal load first for the same reason.
    ensureLoaded();
    m_journal->setPupil(pupil);
    m_journal->setSchoolClass(schoolClass);
    if (m_page)
        m_page->showPupilTexts();
}

void LabJournal::offerHandIn(const QString &classFolder)
{
    m_classFolder = classFolder;
}

void LabJournal::handInWork()
{
    const lab::JournalContents &contents = m_journal->contents();
    if (contents.pupil.empty() || contents.schoolClass.empty()) {
        warn(tr("Впишите фамилию, имя и класс: без них учитель не узнает, чья это работа."));
        return;
    }
    // Stays off until the writer has finished, so one hand-in runs at a time and m_handInWriter
    // can follow it. The button from buildPage must exist by now.
    m_handIn->setEnabled(false);
    tell(tr("Работа сдаётся…"));
    // Gathered here, on the window's thread. The writer gets its own copy and does not touch the
    // journal, which the pupil may go on changing.
    const HandInFiles files =
        handInFiles(*m_journal, {m_classFolder, QSysInfo::machineHostName(), QDateTime::currentDateTime()});
    // A network folder may keep the writing waiting; the window goes on meanwhile.
    auto result = std::make_shared<HandInResult>();
    // The result is shared by the writer, which fills it, and the handler below, which reads it
    // only after the thread has finished.
    QThread *writer = QThread::create([files, result] { *result = handIn(files); });
    m_handInWriter = writer;
    connect(writer, &QThread::finished, writer, &QObject::deleteLater);
    // With this as the context the handler runs on the window's thread, where widgets may be
    // touched, and is dropped if the journal is gone.
    connect(writer, &QThread::finished, this, [this, result] {
        m_handIn->setEnabled(true);
        if (!result->ok) {
            warn(result->error);
            return;
        }
        tell(tr("Работа сдана: %1").arg(result->journalName));
    });
    writer->start();
}

void LabJournal::setFrequency(std::function<lab::RecordedFrequency(int32_t)> frequency)
{
    // Must be a callable function: noteHeard and record use it without asking whether it is set.
    m_frequency = std::move(frequency);
}

void LabJournal::setVerdict(std::function<std::optional<lab::Verdict>(std::string_view)> verdict)
{
    m_verdict = std::move(verdict);
}

void LabJournal::ensureLoaded()
{
    if (m_loaded)
        return;
    // Set before loading, so that a call back into ensureLoaded during the load does not start a
    // second one.
    m_loaded = true;
    load();
}

void LabJournal::load()
{
    JournalStore::Loaded loaded = m_store->load();
    {
        // What is read is no change: it is not saved again, nor dealt afresh.
        const QSignalBlocker quiet(m_journal);
        m_journal->replace(std::move(loaded.contents));
    }
    // Known before any later change arrives, since save decides by it whether to write.
    m_readOnly = loaded.readOnly;
    if (!loaded.setAside && !m_readOnly)
        return;
    // Reading only comes first: if it holds, its text is used whatever was set aside. Otherwise an
    // empty path means the old file could not be moved.
    const QString text = m_readOnly ? readOnlyText()
        : loaded.setAsidePath.isEmpty()
        ? tr("Прежний журнал нельзя открыть: %1. Его файл %2 оставлен как есть, а новый журнал "
             "не будет сохраняться, пока учитель не уберёт этот файл.")
              .arg(loaded.reason, m_store->filePath())
        : tr("Прежний журнал нельзя открыть: %1. Он сохранён под именем %2, начат новый журнал.")
              .arg(loaded.reason, loaded.setAsidePath);
    showStatus(text);
    QMessageBox *box = nonModalBox(&m_window, QMessageBox::Warning, text);
    box->setObjectName(m_readOnly ? "JournalReadOnlyMessage" : "JournalSetAsideMessage");
    // Once the window is up, so the message stands over it. Reading only,
    // the window stays usable beside it.
    if (m_readOnly)
        box->setWindowModality(Qt::NonModal);
    // The box is the timer's context: if the window takes it down before the event loop runs,
    // nothing is shown.
    QTimer::singleShot(0, box, [box, modal = !m_readOnly] { modal ? box->open() : box->show(); });
}

void LabJournal::waitUntilSaved()
{
    // The saver learns of changes only through save, so a wait for the heard timer is cut short
    // before the flush.
    if (m_heardSave.isActive())
        save();
    m_saver->flush();
}

QString LabJournal::readOnlyText() const
{
    return tr("Этот журнал уже ведёт другое окно программы, может быть на другом экране. Здесь он открыт "
              "только для чтения: записи этого окна не сохранятся. Чтобы вести журнал здесь, закройте "
              "другое окно и запустите программу снова.");
}

void LabJournal::save()
{
    // This save takes in what was heard too, so the timer's own save is no longer needed.
    m_heardSave.stop();
    if (m_readOnly) {
        // Marks real changes only: a window that just reads the journal can close without a
        // question.
        m_changedReadOnly = true;
        showStatus(readOnlyText());
        return;
    }
    m_saver->changed();
}

void LabJournal::saved(bool ok, const QString &error)
{
    if (ok) {
        // Told only after a failure; ordinary saves pass in silence. Failure, failure, success
        // gives a message box, a status line, then this.
        if (m_saveFailed)
            tell(tr("Журнал снова сохраняется."));
        m_saveFailed = false;
        return;
    }
    // The next change tries again. A message box at the first failure; after
    // it the status line says so at every failed save, until one succeeds.
    const QString text = tr("Журнал не удалось сохранить (%1). Записи остаются в окне, программа попробует "
                            "снова при следующем изменении; не закрывайте её и позовите учителя.")
                             .arg(error);
    if (m_saveFailed)
        showStatus(text);
    else
        warn(text);
    m_saveFailed = true;
    // Kept for the question that mayClose asks.
    m_saveError = error;
}

bool LabJournal::eventFilter(QObject *watched, QEvent *event)
{
    // A long journal is read once the window is up, not before it shows.
    if (event->type() == QEvent::Paint && watched == &m_window && !m_loaded)
        QTimer::singleShot(0, this, &LabJournal::ensureLoaded);
    if (event->type() == QEvent::Show && watched == &m_window) {
        // The filter moves to whatever is the top level at this show, since the close event goes
        // there and not to a window inside a frame.
        m_window.window()->removeEventFilter(this);
        m_window.window()->installEventFilter(this);
    }
    if (event->type() == QEvent::Close && watched == m_window.window() && !mayClose()) {
        // Both are needed: ignore keeps the window open, and true stops the event from reaching
        // it.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool LabJournal::mayClose()
{
    // Saving first makes unsaved speak of the latest change and not of an earlier save.
    waitUntilSaved();
    if (!unsaved() || m_closeUnsaved)
        return true;
    // A second try to close while the question stands is refused without another box; the pointer
    // clears itself when the box is deleted.
    if (m_unsavedQuestion)
        return false;
    m_unsavedQuestion = ask(&m_window, {"JournalUnsavedQuestion",
                  tr("Журнал не сохранён (%1): если закрыть программу, последние записи пропадут. "
                     "Закрыть её всё равно?")
                      .arg(m_readOnly ? tr("его ведёт другое окно программы") : m_saveError),
                  tr("Закрыть"), tr("Не закрывать")},
        [this] {
            // The close below passes through eventFilter and mayClose again; this flag lets it
            // through the second time.
            m_closeUnsaved = true;
            // Once the question is gone.
            QTimer::singleShot(0, m_window.window(), &QWidget::close);
        });
    return false;
}

const lab::JournalDeal &LabJournal::takeDeal(const lab::TeacherSettings &teacher, const std::function<uint32_t()> &draw)
{
    ensureLoaded();
    // Worked out afresh at each call, so a change in the teacher's settings can end a deal kept
    // from before.
    const std::optional<lab::FrequencyDeal> fixed = lab::teacherDeal(teacher, m_journal->contents());
    // draw is called only when a new deal is needed. A kept deal that still stands is returned
    // unchanged, so the hidden frequencies stay the same from one start to the next.
    if (!lab::dealStands(m_journal->contents().deal, fixed))
        m_journal->setDeal(lab::dealJournal(draw(), fixed));
    // Refers into the journal's contents: copy it if it must outlast a new deal or a new journal.
    return *m_journal->contents().deal;
}

void LabJournal::keepTry(const lab::JournalTry &attempt)
{
    ensureLoaded();
    // A journal beyond the limit would not be read back; the count stays at
    // the limit, far past any lesson's.
    if (m_journal->contents().tries.size() >= lab::kMaxJournalTries)
        return;
    m_journal->addTry(attempt);
}

void LabJournal::noteHeard(const lab::LabState &state, const lab::BenchReading &reading)
{
    ensureLoaded();
    m_journal->noteHeard({m_frequency(state.ton), reading.place, reading.amplitude, reading.maximum});
}

void LabJournal::record(const lab::LabState &state, const lab::BenchReading &result, const QString &answer)
{
    ensureLoaded();
    // A journal beyond the limit would not be read back.
    if (size_t(m_journal->rowCount()) >= lab::kMaxJournalRecords) {
        // Refused before anything is emitted or stored, so recorded is not sent for a record that
        // was not kept.
        tell(tr("В журнале уже %1 записей, больше он не хранит: сохраните отчёт и начните новый журнал.")
                 .arg(lab::kMaxJournalRecords));
        return;
    }

    lab::JournalRecord r;
    r.time = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    r.frequency = m_frequency(state.ton);
    r.level = state.lev;
    r.place = result.place;
    r.a = result.a;
    r.b = result.b;
    r.d = result.d;
    r.maximum = result.maximum;
    r.order = result.order;
    r.amplitude = result.amplitude;
    const std::string typed = answer.toStdString();
    // The number and the verdict both come from the same typed text; without a verdict function
    // the record carries no verdict.
    r.answer = lab::answerValue(typed);
    if (m_verdict)
        r.verdict = m_verdict(typed);

    // The frequency goes through frequencyText, so a hidden one is told by its letter and the
    // message does not give it away.
    const QString place = tr("%1, смещение %2 см, разность хода %3 см").arg(frequencyText(r.frequency)).arg(lab::shownPlace(r.place)).arg(r.d);
    const QString finding = r.maximum ? tr("максимум, номер %1").arg(r.order) : tr("не максимум");
    const QString told = tr("Записано: %1, %2").arg(place, finding);
    // On the bench and on the journal page, where an older message would
    // speak of records before this one; before the record is saved, so that
    // what the save has to say (read only, not saved) stands over it.
    emit recorded(told);
    showStatus(told);
    m_journal->addRecord(r);
    // Adding the record may have put a save message on the status line; the record itself is still
    // announced.
    m_announcer->announce(told);
}

bool LabJournal::reportFolderReady()
{
    const QString folder = m_folders.reportFolder;
    const QFileInfo info(folder);
    // mkpath also succeeds for a folder that already exists. info looks at the disk only when
    // asked, so it sees a folder made just now.
    if (!folder.isEmpty() && QDir().mkpath(folder) && info.isDir() && info.isWritable())
        return true;
    warn(tr("В папку для отчётов «%1» нельзя записать. Журнал не пострадал; попросите учителя "
            "проверить папку и попробуйте ещё раз.")
             .arg(QDir::toNativeSeparators(folder)));
    return false;
}

void LabJournal::publishReportFile(const QString &extension, const QByteArray &bytes, const QString &saved,
                                   const QString &failed)
{
    const ReportFileSaved file = saveReportFile(m_folders.reportFolder, m_journal->contents(), extension, bytes);
    // The texts carry their own %1 and %2. The failure fills both in one call, so a "%2" inside a
    // folder's name is not taken for a place to fill.
    if (file.ok)
        tell(saved.arg(QDir::toNativeSeparators(file.path)));
    else
        warn(failed.arg(QDir::toNativeSeparators(m_folders.reportFolder), file.reason));
}

void LabJournal::saveReport()
{
    // Checked before the PDF is made, so a bad folder is reported without that work.
    if (!reportFolderReady())
        return;
    publishReportFile(QStringLiteral(".pdf"), reportPdf(*m_journal, QDate::currentDate()), tr("Отчёт сохранён: %1"),
                      tr("Отчёт не удалось записать в папку «%1»: %2. Там не осталось ни его, ни его части; журнал "
                         "не пострадал."));
}

void LabJournal::printReport()
{
    QString error;
    const std::unique_ptr<QPagedPaintDevice> printer = choosePrinter(&m_window, tr("Печать отчёта"), error);
    if (!printer) {
        // No printer and no error means there is nothing to report, as when the pupil cancels, so
        // nothing is said.
        if (!error.isEmpty())
            warn(tr("Печать недоступна: %1").arg(error));
        return;
    }
    paintReport(*printer, *m_journal, QDate::currentDate());
    tell(tr("Отчёт отправлен на печать."));
}

void LabJournal::exportCsv()
{
    if (!reportFolderReady())
        return;
    publishReportFile(QStringLiteral(".csv"), journalCsv(*m_journal, QDate::currentDate()),
                      tr("Таблица сохранена: %1"),
                      tr("Таблицу не удалось записать в папку «%1»: %2. Там не осталось ни её, ни её части; журнал "
                         "не пострадал."));
}

void LabJournal::startNewJournal()
{
    ask(&m_window, {"NewJournalQuestion", tr("Начать новый журнал? Все записи, имя, класс и вывод будут стёрты; "
                                             "попытки проверки останутся."),
                    tr("Начать новый"), tr("Отмена")},
        [this] {
            // The tries stay: a pupil must not win them back by starting afresh.
            lab::JournalContents fresh;
            // Taken when the pupil confirms, not when the question opens, so tries made in between
            // are kept.
            fresh.tries = m_journal->contents().tries;
            // Signals are not blocked here, unlike in load: the emptied journal counts as a change
            // and is saved.
            m_journal->replace(std::move(fresh));
            m_page->showPupilTexts();
            // Sent after the replacement, so a listener that calls takeDeal gets a deal for the
            // new journal.
            emit newJournalStarted();
            tell(tr("Начат новый журнал."));
        });
}

void LabJournal::showStatus(const QString &text)
{
    // Kept even with a page present, so m_status is always the latest message.
    m_status = text;
    if (m_page)
        m_page->showStatus(text);
}

void LabJournal::tell(const QString &text)
{
    showStatus(text);
    m_announcer->announce(text);
}

void LabJournal::warn(const QString &text)
{
    // The text also goes to the status line and the announcer, so it can still be read once the
    // box is closed.
    tell(text);
    nonModalBox(&m_window, QMessageBox::Warning, text)->open();
}
