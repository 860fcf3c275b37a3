// SPDX-License-Identifier: GPL-3.0-or-later
// The journal in the window: "Записать" on the bench, the journal page with
// its table, results and buttons, the journal kept on disk after every
// change and found again by the next window, the report and the table
// written to the report folder, and the messages when a file or a folder
// cannot be used.

#include "accessibility/accessibleControls.h"
#include "journal/journal.h"
#include "journalFixtures.h"
#include "journal/journalStore.h"
#include "journalLimits.h"
#include "controls/microphoneProbe.h"
#include "folderLock.h"
#include "journal/reportFiles.h"
#include "realService.h"
#include "smallDisk.h"
#include "windowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable failures of the texts compared.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Types the text into the field key by key, as the keyboard would.
void type(QWidget *field, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
    }
}

class JournalTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form->Button2Click();
    }

    // Drags the microphone so that its left edge stands at `left`.
    void moveMicrophoneTo(int left)
    {
        QWidget *microphone = &driver().microphone();
        QWidget *bench = microphone->parentWidget();
        const auto send = [&](QEvent::Type type, int benchX) {
            const QPointF global = bench->mapToGlobal(QPointF(benchX, 380));
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, microphone->mapFromGlobal(global), global, button, held, Qt::NoModifier);
            QApplication::sendEvent(microphone, &event);
        };
        send(QEvent::MouseButtonPress, microphone->x() + 30);
        send(QEvent::MouseMove, left + 30);
        send(QEvent::MouseButtonRelease, left + 30);
        ASSERT_EQ(microphone->x(), left);
    }
    void recordAt(int left)
    {
        moveMicrophoneTo(left);
        control<QPushButton>("ButtonRecord")->click();
    }

    const Journal &journal() const { return form->labJournal().journal(); }
    QString cell(int row, int column) const { return journal().cellText(row, column); }
    QStringList row(int row) const
    {
        QStringList cells;
        for (int column = 2; column < journal().columnCount(); ++column)
            cells << cell(row, column);
        return cells;
    }
    lab::JournalContents onDisk() const
    {
        form->labJournal().waitUntilSaved();
        return JournalStore(journalFolders().journalFile).load().contents;
    }
    QString results() const { return control<QLabel>("Lbl_results")->text(); }
    QString status() const { return control<QLabel>("Lbl_journalStatus")->text(); }

    // A new window on the same folders, as after a close or a crash.
    void reopen()
    {
        form.reset();
        WindowTest::SetUp();
    }

    // The message box of the window's that is open now, if any.
    QMessageBox *openMessage() const
    {
        for (QMessageBox *box : driver().controls<QMessageBox>()) {
            if (box->isVisible())
                return box;
        }
        return nullptr;
    }

    // The message the window shows by itself once it is up and has read
    // its journal; looked for past the driver, which would read it at once.
    static QMessageBox *messageOnceUp()
    {
        QMessageBox *shown = nullptr;
        const bool appeared = QTest::qWaitFor([&shown] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
                    shown = box;
            return shown != nullptr;
        });
        return appeared ? shown : nullptr;
    }
};

// Three maxima at 400 Hz (λ = 83 cm on the bench) and a place between them.
TEST_F(JournalTest, RecordsFromTheBenchGiveTheTableAndTheWavelength)
{
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    QSignalSpy announced(announcer, &accessibility::LiveAnnouncer::announced);
    form->Button8Click();
    recordAt(487);
    recordAt(536);
    recordAt(560);
    control<QLineEdit>("Ed_o")->setText("83,5");
    // The last one from the keyboard.
    moveMicrophoneTo(585);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(control("Ed_o"), Qt::Key_R, Qt::ControlModifier);
    // A shortcut clicks its button after the button's press is shown.
    for (int waited = 0; waited < 2000 && journal().rowCount() < 4; waited += 10)
        QTest::qWait(10);

    ASSERT_EQ(journal().rowCount(), 4);
    // After the number and the time: frequency, level, place, a, b, Δ, maximum, amplitude, answer, verdict.
    EXPECT_EQ(row(0), QStringList({"400 Гц", "1000", "387", "472", "472", "0", "0", "2000", "", ""}));
    EXPECT_EQ(row(1), QStringList({"400 Гц", "1000", "436", "515", "431", "84", "1", "2000", "", ""}));
    EXPECT_EQ(row(2), QStringList({"400 Гц", "1000", "460", "536", "412", "124", "—", "1000", "", ""}));
    EXPECT_EQ(row(3), QStringList({"400 Гц", "1000", "485", "559", "392", "167", "2", "2000", "83,5", ""}));
    EXPECT_EQ(cell(3, 0), "4");
    EXPECT_TRUE(QTime::fromString(cell(0, 1), "HH:mm:ss").isValid()) << cell(0, 1).toStdString();
    ASSERT_GE(announced.count(), 4);
    EXPECT_EQ(announced.last().at(0).toString(),
              "Записано: 400 Гц, смещение 485 см, разность хода 167 см, максимум, номер 2");

    form->ButtonJournalClick();
    EXPECT_TRUE(control("P4")->isVisible());
    EXPECT_FALSE(control("P3")->isVisible());
    EXPECT_EQ(control<QTableView>("Tbl_journal")->model()->rowCount(), 4);
    // (84 − 0) and (167 − 84): 83,5 ± 0,5 cm, v = 334 ± 2 m/s.
    EXPECT_TRUE(results().startsWith("400 Гц: λ = 83,5 ± 0,5 см (пар: 2, разброс 0,7 см); v = λ·f = 334 ± 2 м/с"))
        << results().toStdString();
    EXPECT_TRUE(results().contains("331 м/с при 0 °C, 343 м/с при 20 °C")) << results().toStdString();

    // Everything recorded is on disk already.
    EXPECT_EQ(onDisk(), journal().contents());
}

TEST_F(JournalTest, WithTheGeneratorOffNothingIsHeard)
{
    recordAt(487);
    ASSERT_EQ(journal().rowCount(), 1);
    EXPECT_EQ(cell(0, 9), "0");
    EXPECT_EQ(cell(0, 8), "0") << "the place is still a maximum of order 0";
    EXPECT_TRUE(journal().contents().heard.empty());

    form->Button8Click();
    moveMicrophoneTo(487);
    moveMicrophoneTo(500);
    const auto &heard = journal().contents().heard;
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], (lab::HeardPoint{journaltest::k400Hz, 487, 2000, true}));
    EXPECT_EQ(heard[1].place, 500);
}

TEST_F(JournalTest, TheHooksNameTheFrequencyAndJudgeTheAnswer)
{
    form->labJournal().setFrequency([](int32_t hz) { return lab::RecordedFrequency{hz, 0}; });
    form->labJournal().setVerdict([](std::string_view answer) {
        return answer.empty() ? std::nullopt : std::optional(lab::Verdict::Correct);
    });
    form->Button8Click();
    control<QLineEdit>("Ed_o")->setText("82,5");
    recordAt(487);
    EXPECT_EQ(cell(0, 2), "А");
    EXPECT_EQ(cell(0, 11), "Верно");
    EXPECT_EQ(journal().contents().records.back().answer, 82.5);
    EXPECT_EQ(journal().contents().heard.back().frequency, (lab::RecordedFrequency{400, 0}));
    EXPECT_FALSE(driver().control<accessibility::LiveAnnouncer>(QString())->message().contains("400"));
}

// The teacher's settings: the school's report folder, the frequency hidden
// behind its button's letter, and the answer graded as the check grades it.
TEST_F(JournalTest, TheTeachersSettingsReachTheJournal)
{
    form.reset();
    labSettings.reportFolder = scratch.filePath("school");
    labSettings.teacher.hiddenFrequency = true;
    labSettings.teacher.gradeAnswer = true;
    WindowTest::SetUp();
    form->Button2Click();
    // The letter that plays 400 Hz, wherever the deal put it.
    for (const char *button : {"Button12", "Button11", "Button13", "Button14"})
        if (form->bench().selection().ton != 400)
            control<QPushButton>(button)->click();
    form->Button8Click();
    // A record carries the check's verdict on its answer; «Записать» alone grades nothing.
    control<QLineEdit>("Ed_o")->setText("83");
    control<QPushButton>("Button6")->click();
    recordAt(487);
    control<QLineEdit>("Ed_o")->setText("41");
    control<QPushButton>("Button6")->click();
    recordAt(536);
    control<QLineEdit>("Ed_o")->setText("42");
    recordAt(536);
    EXPECT_EQ(cell(0, 2), form->frequencyLabel());
    EXPECT_FALSE(cell(0, 2).contains("Гц")) << cell(0, 2).toStdString();
    EXPECT_EQ(cell(0, 11), "Верно");
    EXPECT_EQ(cell(1, 11), "Неверно");
    EXPECT_EQ(cell(2, 11), "");

    form->ButtonJournalClick();
    // λ from the pair, but no v = λ·f that would give the frequency away.
    EXPECT_TRUE(results().startsWith(cell(0, 2) + ": λ = 84,0 см по одной паре максимумов")) << results().toStdString();
    EXPECT_FALSE(results().contains("v =")) << results().toStdString();
    control<QPushButton>("ButtonSaveReport")->click();
    EXPECT_EQ(QDir(scratch.filePath("school")).entryList({"*.pdf"}).size(), 1);
    EXPECT_FALSE(QDir(journalFolders().reportFolder).exists());
}

TEST_F(JournalTest, EveryChangeIsKeptAndFoundByTheNextWindow)
{
    form->Button8Click();
    recordAt(487);
    recordAt(536);
    recordAt(585);
    form->ButtonJournalClick();
    type(control("Ed_pupil"), "Иванова Мария");
    type(control("Ed_class"), "9 Б");
    type(control("Ed_conclusion"), "λ близка к 83 см");

    // Delete: the chosen row, from the button or the key.
    auto *table = control<QTableView>("Tbl_journal");
    table->selectRow(1);
    control<QPushButton>("ButtonDeleteRecord")->click();
    ASSERT_EQ(journal().rowCount(), 2);
    EXPECT_EQ(cell(1, 7), "167");
    EXPECT_EQ(cell(1, 0), "2") << "the records are numbered afresh";
    EXPECT_EQ(onDisk(), journal().contents());
    // With nothing chosen nothing goes.
    table->clearSelection();
    control<QPushButton>("ButtonDeleteRecord")->click();
    EXPECT_EQ(journal().rowCount(), 2);
    EXPECT_EQ(status(), "Выберите в таблице запись, которую нужно удалить.");
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_Delete);
    ASSERT_EQ(journal().rowCount(), 1);
    EXPECT_EQ(cell(0, 7), "167");

    const lab::JournalContents before = journal().contents();
    EXPECT_EQ(before.pupil, "Иванова Мария");
    EXPECT_EQ(onDisk(), before);
    reopen();
    EXPECT_EQ(journal().contents(), before);
    EXPECT_EQ(control<QLineEdit>("Ed_pupil")->text(), "Иванова Мария");
    EXPECT_EQ(control<QLineEdit>("Ed_class")->text(), "9 Б");
    EXPECT_EQ(control<QLineEdit>("Ed_conclusion")->text(), "λ близка к 83 см");
}

TEST_F(JournalTest, ANewJournalOnlyAfterYes)
{
    form->Button8Click();
    recordAt(487);
    form->ButtonJournalClick();
    type(control("Ed_pupil"), "Петров");
    const auto answer = [this](QMessageBox::StandardButton which) {
        control<QPushButton>("ButtonNewJournal")->click();
        QMessageBox *box = openMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), "NewJournalQuestion");
        box->button(which)->click();
        QApplication::processEvents();
    };
    answer(QMessageBox::No);
    EXPECT_EQ(journal().rowCount(), 1);
    answer(QMessageBox::Yes);
    EXPECT_EQ(journal().contents(), lab::JournalContents{});
    EXPECT_EQ(control<QLineEdit>("Ed_pupil")->text(), "");
    EXPECT_EQ(onDisk(), lab::JournalContents{});
}

TEST_F(JournalTest, TheReportAndTheTableGoToTheReportFolder)
{
    form->Button8Click();
    control<QLineEdit>("Ed_o")->setText("82,5");
    recordAt(487);
    form->ButtonJournalClick();
    type(control("Ed_pupil"), "Иванова/Мария");
    control<QPushButton>("ButtonSaveReport")->click();
    control<QPushButton>("ButtonExportCsv")->click();

    const QDir reports(journalFolders().reportFolder);
    const QStringList pdfs = reports.entryList({"*.pdf"});
    const QStringList csvs = reports.entryList({"*.csv"});
    ASSERT_EQ(pdfs.size(), 1) << reports.entryList().join(' ').toStdString();
    ASSERT_EQ(csvs.size(), 1);
    // The pupil's name in the file's name, a slash made harmless.
    EXPECT_TRUE(pdfs[0].startsWith("Отчёт Иванова_Мария ")) << pdfs[0].toStdString();
    QFile pdf(reports.filePath(pdfs[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    QFile csv(reports.filePath(csvs[0]));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 7) << "who and when, a blank line, the table's two lines and the empty rest after the last";
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "Ученик;Иванова/Мария\r");
    EXPECT_EQ(lines[2], "Дата;" + QDate::currentDate().toString(Qt::ISODate).toUtf8() + "\r");
    EXPECT_TRUE(lines[4].startsWith("№;Время;Частота, Гц;Уровень;Место, см;"));
    EXPECT_TRUE(lines[5].endsWith(";400;1000;387;472;472;0;0;2000;82,5;;0\r")) << lines[5].toStdString();
    EXPECT_EQ(status(), "Таблица сохранена: " + QDir::toNativeSeparators(reports.filePath(csvs[0])));
}

// A pupil's name as long as a careless paste makes it, with characters
// that would disguise the file's type: both files are still saved.
TEST_F(JournalTest, AnyNameThePupilTypesStillSaves)
{
    form->Button8Click();
    recordAt(487);
    form->ButtonJournalClick();
    type(control("Ed_pupil"), QString(133, QChar(u'Ж')) + QChar(0x202E) + "fdp.exe" + QChar(0x200B));
    const QDir reports(journalFolders().reportFolder);
    for (const auto &[button, extension] : {std::pair{"ButtonSaveReport", ".pdf"}, {"ButtonExportCsv", ".csv"}}) {
        SCOPED_TRACE(button);
        control<QPushButton>(button)->click();
        const QStringList saved = reports.entryList({QString("*") + extension});
        ASSERT_EQ(saved.size(), 1) << status().toStdString();
        EXPECT_LE(saved[0].toUtf8().size(), 255);
        EXPECT_FALSE(saved[0].contains(QChar(0x202E)) || saved[0].contains(QChar(0x200B))) << saved[0].toStdString();
        EXPECT_TRUE(saved[0].startsWith("Отчёт ЖЖЖ")) << saved[0].toStdString();
        EXPECT_TRUE(status().endsWith(saved[0])) << status().toStdString();
    }
}

TEST_F(JournalTest, AReportFolderThatCannotBeWrittenIsSaidAndLosesNothing)
{
    // A file where the folder should be.
    QFile blocker(journalFolders().reportFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    form->Button8Click();
    recordAt(487);
    form->ButtonJournalClick();
    const lab::JournalContents before = journal().contents();
    for (const char *button : {"ButtonSaveReport", "ButtonExportCsv"}) {
        SCOPED_TRACE(button);
        control<QPushButton>(button)->click();
        QMessageBox *box = openMessage();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().startsWith("В папку для отчётов")) << box->text().toStdString();
        EXPECT_EQ(status(), box->text());
        box->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(journal().contents(), before);
    EXPECT_EQ(onDisk(), before);
}

// A full disk keeps the journal as it was and says so at the first failed
// save with a message, and after it in the status line at every one that
// fails; closing then asks first. The first save with room again says the
// journal is kept again.
TEST_F(JournalTest, AFullDiskIsSaidUntilASaveSucceedsAndClosingAsksFirst)
{
    form.reset();
    testsupport::SmallDisk disk(scratch.filePath("data").toStdString(), 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    WindowTest::SetUp();
    form->Button2Click();
    form->Button8Click();
    recordAt(487);
    const lab::JournalContents kept = onDisk();
    ASSERT_EQ(kept.records.size(), 1u);
    const auto settle = [this] {
        form->labJournal().waitUntilSaved();
        QApplication::processEvents();
    };

    ASSERT_TRUE(disk.fill());
    recordAt(536);
    settle();
    QMessageBox *box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().startsWith("Журнал не удалось сохранить (")) << box->text().toStdString();
    EXPECT_EQ(status(), box->text());
    box->close();
    QApplication::processEvents();
    EXPECT_EQ(JournalStore(journalFolders().journalFile).load().contents, kept);
    EXPECT_EQ(QDir(scratch.filePath("data")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"filler", "journal.json", "journal.json.lock"}))
        << "a temporary file was left";

    // Another change fails too: the status line says so over what the
    // change itself said, without a second message box.
    form->ButtonJournalClick();
    control<QTableView>("Tbl_journal")->selectRow(0);
    control<QPushButton>("ButtonDeleteRecord")->click();
    settle();
    EXPECT_TRUE(status().startsWith("Журнал не удалось сохранить (")) << status().toStdString();
    EXPECT_EQ(openMessage(), nullptr);

    // Closing asks: the first answer keeps the window, the second closes it.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        EXPECT_FALSE(form->close());
        QApplication::processEvents();
        QMessageBox *question = openMessage();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->objectName(), "JournalUnsavedQuestion");
        question->button(answer)->click();
        QApplication::processEvents();
        EXPECT_EQ(form->isVisible(), answer == QMessageBox::No);
    }

    form->show();
    disk.free();
    recordAt(585);
    settle();
    EXPECT_EQ(status(), "Журнал снова сохраняется.");
    EXPECT_EQ(onDisk(), journal().contents());
    EXPECT_TRUE(form->close()) << "nothing is unsaved";
    form.reset();
}

// A second lab of the same user, on another display, finds the journal
// held by the first: it shows it, says it only reads it, never writes it,
// closes at once with nothing of its own, and asks before closing with
// records of its own.
TEST_F(JournalTest, ASecondLabOnTheSameJournalOnlyReadsIt)
{
    form->Button8Click();
    recordAt(487);
    const lab::JournalContents first = onDisk();
    ASSERT_EQ(first.records.size(), 1u);

    std::unique_ptr<TForm1> firstLab = std::move(form);
    WindowTest::SetUp();
    QMessageBox *box = messageOnceUp();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "JournalReadOnlyMessage");
    EXPECT_EQ(box->windowModality(), Qt::NonModal) << "the window stays usable";
    const QString said = box->text();
    EXPECT_TRUE(said.contains("только для чтения")) << said.toStdString();
    box->close();
    EXPECT_EQ(journal().contents(), first);
    // With nothing of its own it closes at once.
    EXPECT_TRUE(form->close());
    form.reset();

    WindowTest::SetUp();
    ASSERT_NE(messageOnceUp(), nullptr);
    messageOnceUp()->close();
    form->Button2Click();
    form->Button8Click();
    recordAt(536);
    form->labJournal().waitUntilSaved();
    EXPECT_EQ(JournalStore(journalFolders().journalFile).load().contents, first);
    EXPECT_EQ(status(), said);
    EXPECT_FALSE(form->close());
    QApplication::processEvents();
    QMessageBox *question = openMessage();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->objectName(), "JournalUnsavedQuestion");
    question->button(QMessageBox::Yes)->click();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    form.reset();
    EXPECT_EQ(JournalStore(journalFolders().journalFile).load().contents, first);

    // The first lab still keeps it.
    form = std::move(firstLab);
    recordAt(585);
    EXPECT_EQ(onDisk().records.size(), 2u);
}

// A journal at the records' limit takes no more: one more record would make
// a file the next start refuses.
TEST_F(JournalTest, AtTheRecordsLimitRecordAddsNoMore)
{
    form.reset();
    lab::JournalContents full = journaltest::bigJournal('A', int(lab::kMaxJournalRecords));
    full.heard.clear();
    ASSERT_TRUE(JournalStore(journalFolders().journalFile).save(full));
    WindowTest::SetUp();
    ASSERT_EQ(size_t(journal().rowCount()), lab::kMaxJournalRecords);
    form->Button2Click();
    control<QPushButton>("ButtonRecord")->click();
    EXPECT_EQ(size_t(journal().rowCount()), lab::kMaxJournalRecords);
    EXPECT_TRUE(status().startsWith("В журнале уже 200000 записей")) << status().toStdString();
    EXPECT_EQ(onDisk().records.size(), lab::kMaxJournalRecords);
}

// A long journal would keep the window from showing: it is read once the
// window is up, and a window closed before then writes nothing over it.
TEST_F(JournalTest, TheJournalIsReadOnceTheWindowIsUpAndClosingFirstWritesNothing)
{
    form.reset();
    JournalStore(journalFolders().journalFile).save(journaltest::bigJournal('A', 1000));
    const auto bytesOnDisk = [this] {
        QFile file(journalFolders().journalFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray kept = bytesOnDisk();
    ASSERT_FALSE(kept.isEmpty());
    // While a window holds its journal the folder's lock is its own.
    const auto windowHoldsJournal = [this] {
        const platform::FolderLock probe(QFile::encodeName(scratch.filePath("data")).toStdString(), "journal.json.lock");
        return probe.state() == platform::FolderLock::State::HeldElsewhere;
    };

    WindowTest::SetUp();
    EXPECT_FALSE(windowHoldsJournal()) << "read before the window was up";
    form.reset();
    EXPECT_EQ(bytesOnDisk(), kept);

    WindowTest::SetUp();
    EXPECT_TRUE(QTest::qWaitFor(windowHoldsJournal)) << "not read once the window was up";
    EXPECT_EQ(journal().rowCount(), 1000);
}

TEST_F(JournalTest, ABrokenJournalIsSetAsideAndThePupilTold)
{
    form.reset();
    QDir().mkpath(scratch.filePath("data"));
    QFile broken(journalFolders().journalFile);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(JournalStore::serialise(journaltest::bigJournal('A', 3)).left(200));
    broken.close();
    WindowTest::SetUp();

    QMessageBox *box = messageOnceUp();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "JournalSetAsideMessage");
    const QStringList aside = QDir(scratch.filePath("data")).entryList({"journal.broken-*.json"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(box->text().contains(aside[0])) << box->text().toStdString();
    EXPECT_EQ(journal().rowCount(), 0);

    // The new journal is kept beside the one set aside.
    form->Button2Click();
    form->Button8Click();
    recordAt(487);
    EXPECT_EQ(onDisk().records.size(), 1u);
}

// The report folder on a disk with no room left: the pupil is told, no
// file or part of one is left, and once there is room both save.
TEST_F(JournalTest, AFullDiskIsSaidAndLeavesNoBrokenFile)
{
    const QString folder = journalFolders().reportFolder;
    testsupport::SmallDisk disk(QFile::encodeName(folder).toStdString(), 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    ASSERT_TRUE(disk.fill());

    form->Button8Click();
    recordAt(487);
    form->ButtonJournalClick();
    for (const char *button : {"ButtonSaveReport", "ButtonExportCsv"}) {
        SCOPED_TRACE(button);
        control<QPushButton>(button)->click();
        QMessageBox *box = openMessage();
        ASSERT_NE(box, nullptr) << status().toStdString();
        EXPECT_TRUE(box->text().contains("на диске не хватает места")) << box->text().toStdString();
        EXPECT_FALSE(status().contains("сохран")) << status().toStdString();
        box->close();
        QApplication::processEvents();
    }
    const QDir reports(folder);
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(reports.entryList(everything), QStringList{"filler"});

    disk.free();
    control<QPushButton>("ButtonSaveReport")->click();
    EXPECT_TRUE(status().startsWith("Отчёт сохранён: ")) << status().toStdString();
    control<QPushButton>("ButtonExportCsv")->click();
    EXPECT_TRUE(status().startsWith("Таблица сохранена: ")) << status().toStdString();
    const QStringList saved = reports.entryList(everything);
    ASSERT_EQ(saved.size(), 2) << saved.join(' ').toStdString();
    QFile pdf(reports.filePath(reports.entryList({"*.pdf"}).value(0)));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().trimmed().endsWith("%%EOF"));
}

// A report folder all pupils can write (1777), and another user who has
// planted, at the names the lab will choose in the next seconds, a link to
// a file of the pupil's and a file of their own.
TEST_F(JournalTest, WhatAnotherUserPlantedInASharedReportFolderIsLeftAlone)
{
    REQUIRE_ROOT("a shared folder with a second user");
    constexpr uid_t kOther = 61002;
    form.reset();
    ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
    const QString shared = scratch.filePath("shared");
    labSettings.reportFolder = shared;
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_TRUE(QDir().mkpath(scratch.filePath("private")));
    const QString pupilsOwn = scratch.filePath("private/homework.odt");
    QFile own(pupilsOwn);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly) && own.write("pupil's own") == 11);
    own.close();
    WindowTest::SetUp();
    form->Button2Click();
    form->Button8Click();
    recordAt(487);
    form->ButtonJournalClick();
    type(control("Ed_pupil"), "Иванова Мария");
    type(control("Ed_class"), "9 Б");

    QStringList names;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = -1; second <= 15; ++second) {
        for (const QString extension : {".pdf", ".csv"}) {
            const QString stem = reportFileStem(journal().contents(), now.addSecs(second), extension);
            names << QDir(shared).filePath(stem + extension) << QDir(shared).filePath(stem + " (2)" + extension);
        }
    }
    QProcess plant;
    plant.start("setpriv", QStringList{"--reuid=" + QString::number(kOther), "--regid=" + QString::number(kOther),
                                       "--clear-groups", "sh", "-c",
                                       "target=$1; shift; while [ $# -gt 0 ]; do "
                                       "ln -s \"$target\" \"$1\" && printf other > \"$2\" || exit 1; shift 2; done",
                                       "sh", pupilsOwn}
                                + names);
    ASSERT_TRUE(plant.waitForFinished(10000));
    ASSERT_EQ(plant.exitCode(), 0) << plant.readAllStandardError().toStdString();

    for (const auto &[button, extension] : {std::pair{"ButtonSaveReport", ".pdf"}, {"ButtonExportCsv", ".csv"}}) {
        SCOPED_TRACE(button);
        control<QPushButton>(button)->click();
        EXPECT_TRUE(status().endsWith(QString(" (3)") + extension)) << status().toStdString();
    }
    EXPECT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "pupil's own");
    for (int i = 0; i < names.size(); i += 2) {
        EXPECT_TRUE(QFileInfo(names[i]).isSymLink()) << names[i].toStdString();
        QFile planted(names[i + 1]);
        EXPECT_TRUE(planted.open(QIODevice::ReadOnly));
        EXPECT_EQ(planted.readAll(), "other");
    }
    const QStringList ours = QDir(shared).entryList({"* (3).*"});
    EXPECT_EQ(ours.size(), 2) << ours.join(' ').toStdString();
}

} // namespace
