// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings in the window: the frequency behind letters, the
// graded check and what a screen reader hears of it, and the dialog.

#include "accessibility/accessibleControls.h"
#include "anotherUser.h"
#include "answers.h"
#include "controls/formControls.h"
#include "windowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include "journal/journal.h"

#include <set>

namespace {

// Drives the window through its named widgets and checks what a teacher's settings change for the
// pupil: label texts and colours, the tone played, the announcer's messages and the journal's
// tries. The derived fixtures fill labSettings first and then call the base SetUp, which creates
// the form, so a setting written after that call would come too late. Tests that change settings
// on a living window go through setTeacherSettings or the dialog instead. The order of the names
// in this array matters, since the tests pair each position with the letter shown on that button.
const char *const kFrequencyButtons[] = {"Button12", "Button11", "Button13", "Button14"};

class TeacherSettingsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // Set before the window is created, because the texts expected below write decimals with a
        // comma, as in "82,50".
        QLocale::setDefault(QLocale(QLocale::Russian));
        WindowTest::SetUp();
        form->Button2Click();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        // The default locale belongs to the whole process, so it goes back to the system's, Qt's
        // own starting value, for whatever test runs next.
        QLocale::setDefault(QLocale::system());
    }
    QString shown(const char *label) const { return control<QLabel>(label)->text(); }
    // Reads the palette's WindowText role, the one a QLabel draws plain text in, so a verdict's
    // colour can be compared without rendering the label.
    QColor colourOf(const char *label) const { return control<QLabel>(label)->palette().color(QPalette::WindowText); }
    // Answers as the pupil does, by filling the field and pressing the check button. The click
    // runs its handlers before it returns, so callers read the verdict straight away. A disabled
    // button would ignore the click and leave the former verdict standing.
    void check(const char *answer)
    {
        control<QLineEdit>("Ed_o")->setText(QString::fromUtf8(answer));
        control<QPushButton>("Button6")->click();
    }
};

class HiddenFrequencyTest : public TeacherSettingsTest
{
protected:
    void SetUp() override
    {
        // Has to precede the base SetUp: the form made there is expected to show letters from the
        // start.
        labSettings.teacher.hiddenFrequency = true;
        TeacherSettingsTest::SetUp();
    }
};

TEST_F(HiddenFrequencyTest, TheLettersPlayTheFourFrequenciesAndNoneIsShown)
{
    // The question mark stands here before any button is clicked, so the starting frequency is
    // hidden as well.
    EXPECT_EQ(shown("Lbl_ton"), "? Гц");
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    const QString letters[] = {"А", "Б", "В", "Г"};
    // Which letter gets which frequency is left open, so the frequencies are collected and
    // compared as a set at the end. Two letters sharing one frequency would leave three members
    // and fail there.
    std::set<int32_t> played;
    // One index picks both the button and its letter. The inner loop compares the names as
    // pointers, not as text, which works because both sides come from the same array.
    for (int i = 0; i < 4; ++i) {
        auto *button = control<QPushButton>(kFrequencyButtons[i]);
        EXPECT_EQ(button->text(), letters[i]);
        EXPECT_EQ(button->accessibleName(), "Частота " + letters[i]);
        button->click();
        // Only the letter clicked is chosen, wherever the deal put its frequency.
        for (const char *name : kFrequencyButtons)
            EXPECT_EQ(QAccessible::queryAccessibleInterface(control(name))->state().checked, name == kFrequencyButtons[i])
                << name;
        EXPECT_EQ(shown("Lbl_ton"), "? Гц");
        EXPECT_EQ(form->frequencyLabel(), letters[i]);
        // The real frequency is read from the bench, behind the labels, and must be the one the
        // sound channel plays.
        const int32_t ton = form->bench().selection().ton;
        EXPECT_EQ(form->channels().frequencies().left, ton);
        played.insert(ton);
        // Ungraded, the check takes the answer but shows no wavelength,
        // which would give the frequency away (f = v / λ).
        check("50");
        EXPECT_EQ(shown("Lbl_prov"), "Ответ принят");
        // The wavelength text that belongs to the frequency now playing. At 400 Hz the expected
        // value is 82,5 cm, and 0.825 m times 400 Hz is 330 m/s, so a pupil shown the length could
        // work the frequency out.
        const QString expected = QString::fromStdString(lab::checkText(ton, ","));
        EXPECT_FALSE(announcer->message().contains(expected)) << announcer->message().toStdString();
        EXPECT_TRUE(announcer->message().startsWith("Ваш ответ: 50 см. Ответ принят")) << announcer->message().toStdString();
        // A screen reader reads accessible names, so a number left in one of them would reveal
        // what the visible text hides.
        for (const char *other : {"Lbl_ton", "Button12", "Button11", "Button13", "Button14", "Lbl_prov"})
            EXPECT_FALSE(control(other)->accessibleName().contains(QString::number(ton))) << other;
    }
    // Holds after all four clicks: each frequency was dealt to exactly one letter.
    EXPECT_EQ(played, (std::set<int32_t>{400, 600, 800, 1000}));
}

TEST_F(TeacherSettingsTest, WithoutTheSettingTheFrequencyIsShownAsAlways)
{
    EXPECT_EQ(shown("Lbl_ton"), "400 Гц");
    EXPECT_EQ(form->frequencyLabel(), "400 Гц");
    control<QPushButton>("Button14")->click();
    EXPECT_EQ(form->frequencyLabel(), "1000 Гц");
    // Without letters the buttons carry digits: this one is fourth in kFrequencyButtons and reads
    // 4, where the hidden mode puts Г.
    EXPECT_EQ(control<QPushButton>("Button14")->text(), "4");
}

class GradedCheckTest : public TeacherSettingsTest
{
protected:
    void SetUp() override
    {
        // Written before the form exists, so the first check of each test is already graded.
        labSettings.teacher.gradeAnswer = true;
        TeacherSettingsTest::SetUp();
    }
};

// One step of a sequence, not a case of its own: the rows run on the same window, and the count
// and the earned value carry over from row to row.
struct Try {
    const char *answer;
    const char *shown;     // in Lbl_prov
    // Compared only when a verdict is shown; an empty label has no colour worth checking.
    bool red;
    const char *announced; // empty: no try, nothing said
};

// 400 Hz, 82,5 cm expected, within ±10 %.
TEST_F(GradedCheckTest, SaysRightOrWrongAndShowsTheValueOnlyWhenDeserved)
{
    auto *announcer = driver().control<accessibility::LiveAnnouncer>(QString());
    // Counts the graded tries: the signal is expected once for each answer that counts and not at
    // all for an empty field or a lone comma.
    QSignalSpy graded(form.get(), &TForm1::answerChecked);
    // Ten per cent of 82,5 is 8,25, so 74,25 to 90,75 lies within the tolerance. 50 and 70 fall
    // below it and 105 above. The 70 has to follow the 82,5, since it shows that a later wrong
    // answer keeps the value on display.
    const Try tries[] = {
        {"", "", false, ""},
        {"50", "Неверно", true, "Ваш ответ: 50 см. Неверно. Попытка 1"},
        {",", "Неверно", true, ""}, // no digit: no try, the verdict stays
        {"105", "Неверно", true, "Ваш ответ: 105 см. Неверно. Попытка 2"}, // beyond every maximum's reading
        {"82,5", "Верно (82,50)", false, "Ваш ответ: 82,5 см. Верно. Ожидаемая длина волны: 82,50 см. Попытка 3"},
        // Found once, the value stays earned.
        {"70", "Неверно (82,50)", true, "Ваш ответ: 70 см. Неверно. Ожидаемая длина волны: 82,50 см. Попытка 4"},
    };
    int tried = 0;
    for (const Try &t : tries) {
        SCOPED_TRACE(t.answer);
        // Kept so that a row without an announcement can prove the message was left as it was,
        // rather than cleared or repeated.
        const QString before = announcer->message();
        check(t.answer);
        EXPECT_EQ(shown("Lbl_prov"), t.shown);
        if (*t.shown) {
            EXPECT_EQ(colourOf("Lbl_prov"), t.red ? QColor(192, 0, 0) : kGreen);
        }
        if (*t.announced) {
            ++tried;
            EXPECT_EQ(announcer->message(), t.announced);
        } else {
            EXPECT_EQ(announcer->message(), before);
        }
        // Runs after each row, so the expected counts are 0, 1, 1, 2, 3 and 4. A signal sent for
        // the comma would show up at that very row.
        EXPECT_EQ(graded.size(), tried);
    }
    // The signal's first argument is the answer as typed; the second, read in later tests, is the
    // grade.
    EXPECT_EQ(graded.back()[0].toString(), "70");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Lbl_prov"))->text(QAccessible::Name),
              "Результат проверки: Неверно (82,50)");
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 4");
}

// The first maximum at 400 Hz reaches d = 91 (a = 428, b = 519): an honest
// 91 cm lies 10,3 % over 82,5, and is right all the same; 15 % over is not.
TEST_F(GradedCheckTest, AnHonestReadingOfTheBenchIsRight)
{
    control<QLineEdit>("Ed_a")->setText("428");
    control<QLineEdit>("Ed_b")->setText("519");
    control<QLineEdit>("Ed_v")->setText("1");
    // 104,65 is 91 times 1,15, well over the 82,5 too. It has to come before the right answer:
    // once the value is earned, a wrong try would read "Неверно (82,50)" instead of the bare word.
    check("104,65");
    EXPECT_EQ(shown("Lbl_prov"), "Неверно");
    check("91");
    EXPECT_EQ(shown("Lbl_prov"), "Верно (82,50)");
}

// Each check is a try the journal keeps: neither «Сброс», another
// frequency nor a restart sets the count back, and wrong tries alone never
// show the expected value.
TEST_F(GradedCheckTest, TriesOutliveResetFrequencyAndRestart)
{
    QSignalSpy graded(form.get(), &TForm1::answerChecked);
    for (const char *answer : {"10", "11", "12"}) {
        check(answer);
        EXPECT_EQ(shown("Lbl_prov"), "Неверно");
    }
    // An assertion that stops the test, because back() on an empty list would be undefined.
    ASSERT_EQ(graded.size(), 3);
    const auto third = graded.back()[1].value<lab::Grade>();
    EXPECT_EQ(third.verdict, lab::Verdict::Wrong);
    EXPECT_FALSE(third.showExpected);
    EXPECT_EQ(third.tries, 3);
    EXPECT_TRUE(control("Lbl_tries")->isVisible());
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 3");

    // «Сброс» is pressed while three tries stand, so a count cleared with the answers would read 0
    // here.
    control<QPushButton>("Button7")->click();
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 3");
    control<QPushButton>("Button11")->click(); // 600 Hz: its own count
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 0");
    check("70");
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 1");
    // Back at 400 Hz the count is 3 again, neither 0 nor 4: the try made at 600 Hz went to that
    // frequency alone.
    control<QPushButton>("Button12")->click();
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 3");

    // The old window is destroyed before a new one is made from the same labSettings. Whatever the
    // new one knows of the tries must therefore come from what the old one kept. The base SetUp is
    // called directly, so Button2Click has to be repeated by hand.
    form.reset();
    WindowTest::SetUp();
    form->Button2Click();
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 3");
    check("82,5");
    EXPECT_EQ(shown("Lbl_prov"), "Верно (82,50)");
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 4");
    // Five entries in the order they were made: 10, 11 and 12 at 400 Hz, 70 at 600 Hz, then 82,5
    // at 400 Hz. The label says 4 because it counts the current frequency only. The list is
    // copied, to be compared again after the new journal is asked for.
    const std::vector<lab::JournalTry> kept = form->labJournal().journal().contents().tries;
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept[1].answer, 11);
    EXPECT_EQ(kept[1].verdict, lab::Verdict::Wrong);
    EXPECT_EQ(kept[3].frequency, (lab::RecordedFrequency{600, lab::RecordedFrequency::kShown}));
    // 82.5 has an exact binary form, so plain equality is enough; it also shows that the comma in
    // "82,5" was read as a decimal point.
    EXPECT_EQ(kept[4].answer, 82.5);
    EXPECT_EQ(kept[4].verdict, lab::Verdict::Correct);

    // Nor does a new journal: it would give a clean count to an answer known.
    form->ButtonJournalClick();
    // The click must return with the question still open, since the loop after it is what finds
    // the box and answers Yes.
    control<QPushButton>("ButtonNewJournal")->click();
    for (QMessageBox *box : driver().controls<QMessageBox>())
        if (box->isVisible() && box->objectName() == "NewJournalQuestion")
            box->button(QMessageBox::Yes)->click();
    // Lets events posted by the answer be handled before the journal is looked at.
    QApplication::processEvents();
    EXPECT_EQ(form->labJournal().journal().contents().tries, kept);
    form->Button2Click();
    EXPECT_EQ(shown("Lbl_tries"), "Попыток: 4");
}

// The teacher may let the tries earn the expected value; each frequency
// has its own count, which a reset does not set back.
TEST_F(GradedCheckTest, ThreeWrongTriesShowTheValueWhenTheTeacherSaysSo)
{
    // Starts from the settings in force, so grading stays on and only the rule for showing the
    // value changes.
    lab::TeacherSettings afterThree = form->bench().teacher();
    afterThree.expectedShown = lab::ExpectedShown::AfterTries;
    afterThree.expectedShownTries = 3;
    form->setTeacherSettings(afterThree);
    QSignalSpy graded(form.get(), &TForm1::answerChecked);
    // The same wrong answer three times: two bare verdicts, then the value appears with the third,
    // where the limit is reached.
    for (const char *shownAfter : {"Неверно", "Неверно", "Неверно (82,50)"}) {
        check("70");
        EXPECT_EQ(shown("Lbl_prov"), shownAfter);
    }
    ASSERT_EQ(graded.size(), 3);
    const auto third = graded.back()[1].value<lab::Grade>();
    EXPECT_EQ(third.verdict, lab::Verdict::Wrong);
    // The verdict is still Wrong here, so showing the value depends on the count and not on a
    // right answer.
    EXPECT_TRUE(third.showExpected);
    EXPECT_EQ(third.tries, 3);
    // Another frequency has tries of its own.
    control<QPushButton>("Button11")->click();
    // The first wrong try at 600 Hz. Were the count shared, this would be the fourth and would
    // show a value.
    check("70");
    EXPECT_EQ(shown("Lbl_prov"), "Неверно");
    // A reset of the answers takes nothing earned away.
    control<QPushButton>("Button12")->click();
    control<QPushButton>("Button7")->click();
    check("70");
    EXPECT_EQ(shown("Lbl_prov"), "Неверно (82,50)");
}

TEST_F(TeacherSettingsTest, TheLabAsAlwaysShowsNoTries)
{
    EXPECT_FALSE(control("Lbl_tries")->isVisible());
    // Ungraded, a wrong answer brings up the expected length at once, with no verdict and no try
    // number in the label or the message.
    check("50");
    EXPECT_EQ(shown("Lbl_prov"), "82,50");
    EXPECT_EQ(driver().control<accessibility::LiveAnnouncer>(QString())->message(),
              "Ваш ответ: 50 см. Ожидаемая длина волны: 82,50 см");
}

TEST_F(GradedCheckTest, TurnedOffTheCheckShowsTheExpectedValueInGreenAgain)
{
    // Leaves a red verdict behind, so the second check has to replace both the text and the
    // colour.
    check("50");
    lab::TeacherSettings plain = form->bench().teacher();
    plain.gradeAnswer = false;
    form->setTeacherSettings(plain);
    check("50");
    EXPECT_EQ(shown("Lbl_prov"), "82,50");
    EXPECT_EQ(colourOf("Lbl_prov"), kGreen);
}

TEST_F(TeacherSettingsTest, TheDialogPutsTheChosenSettingsIntoEffect)
{
    form->ButtonJournalClick();
    auto *settingsButton = control<QPushButton>("ButtonSettings");
    EXPECT_EQ(settingsButton->text(), "Настройки");
    EXPECT_TRUE(settingsButton->isVisible());
    settingsButton->click();
    auto *dialog = driver().control<QDialog>("SettingsDialog");
    ASSERT_NE(dialog, nullptr);
    // Each field that can take the focus needs an accessible name or a text, or a screen reader
    // would have nothing to say on it. Names beginning with "qt_" belong to Qt's inner parts, such
    // as the line edit inside a spin box.
    for (QWidget *field : driver().controls<QWidget>(dialog)) {
        if (field->focusPolicy() != Qt::NoFocus && !field->objectName().startsWith("qt_")) {
            EXPECT_FALSE(field->accessibleName().isEmpty() && field->property("text").toString().isEmpty())
                << field->objectName().toStdString();
        }
    }
    driver().control<QCheckBox>("hiddenFrequency", dialog)->setChecked(true);
    dialog->accept();
    // The open window follows at once: bench, label and buttons change without a restart.
    EXPECT_TRUE(form->bench().teacher().hiddenFrequency);
    EXPECT_EQ(shown("Lbl_ton"), "? Гц");
    EXPECT_EQ(control<QPushButton>("Button12")->text(), "А");
}

class KeptSettingsTest : public TeacherSettingsTest
{
protected:
    void SetUp() override
    {
        // The two folders in this path do not exist yet in the fresh scratch folder, so a first
        // save succeeds only if they are created along the way.
        labSettings.userFile = folder.filePath("config/interference/interference.conf");
        TeacherSettingsTest::SetUp();
        form->ButtonJournalClick();
        control<QPushButton>("ButtonSettings")->click();
        dialog = driver().control<QDialog>("SettingsDialog");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // dialog without asking again.
        ASSERT_NE(dialog, nullptr);
        // Ticked but not confirmed: each test of this fixture starts with one pending change and
        // decides itself how to press OK.
        driver().control<QCheckBox>("hiddenFrequency", dialog)->setChecked(true);
    }
    // Finds the button by its role in whatever dialog is current, so it still works after the
    // button's text changes or another dialog is opened.
    QPushButton *okButton() const
    {
        return driver().control<QDialogButtonBox>(QString(), dialog)->button(QDialogButtonBox::Ok);
    }
    QString keptFile() const
    {
        QFile file(labSettings.userFile);
        // A file that is missing or cannot be opened reads as an empty text, which fails a
        // contains check instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    // Turns null by itself if the dialog is deleted. The tests accept either a deleted or a hidden
    // dialog as closed, and ask isNull first to avoid a dangling pointer.
    QPointer<QDialog> dialog;
};

TEST_F(KeptSettingsTest, TheDialogKeepsTheChoiceInTheUsersFile)
{
    okButton()->click();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(form->bench().teacher().hiddenFrequency);
    EXPECT_TRUE(keptFile().contains("hiddenFrequency=true")) << keptFile().toStdString();
}

// A read-only config folder: the dialog stays with the choice as made and
// says why; only a second OK takes it, for this run.
TEST_F(KeptSettingsTest, AChoiceThatCannotBeKeptStaysInTheDialogAndSaysSo)
{
    const QString configFolder = QFileInfo(labSettings.userFile).absolutePath();
    ASSERT_TRUE(QDir().mkpath(configFolder));
    {
        // The inner block closes the file, and so writes it out, before its permissions change and
        // others read it. The old content lets the test see whether a failed save has touched it.
        QFile old(labSettings.userFile);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[teacher]\ntolerance=20\n");
    }
    // In Qt's flags this is read and write for the owner and read alone for everyone else. The
    // owner could still save, which is why the OK below is pressed as another user.
    QFile::setPermissions(labSettings.userFile, QFileDevice::Permissions(0x6444));
    // On Unix a QTemporaryDir admits only its owner, while the other user must get as far as the
    // file and be refused just the writing.
    windowtest::openFoldersUpTo(configFolder, folder.path());
    QSignalSpy said(driver().control<accessibility::LiveAnnouncer>(QString()), &accessibility::LiveAnnouncer::announced);
    QSignalSpy saidInDialog(driver().control<accessibility::LiveAnnouncer>(QString(), dialog),
                            &accessibility::LiveAnnouncer::announced);

    // Only the click, and the save it sets off, runs as the other user; the checks afterwards look
    // at the same dialog and form.
    windowtest::asAnotherUser([&] {
        okButton()->click();
        return 0;
    });
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(driver().control<QCheckBox>("hiddenFrequency", dialog)->isChecked()) << "the choice stays as made";
    // The settings in force change only once the choice is either written or accepted for this
    // run.
    EXPECT_FALSE(form->bench().teacher().hiddenFrequency) << "nothing taken yet";
    auto *notKept = driver().control<QLabel>("notKept", dialog);
    ASSERT_NE(notKept, nullptr);
    EXPECT_TRUE(notKept->isVisible());
    EXPECT_EQ(notKept->text(), "Настройки не записаны в " + labSettings.userFile
                                   + ": запись запрещена. При следующем запуске их не будет.");
    ASSERT_EQ(saidInDialog.size(), 1);
    EXPECT_EQ(saidInDialog[0][0].toString(), notKept->text());
    EXPECT_EQ(okButton()->text(), "Только на этот запуск");
    EXPECT_EQ(keptFile(), "[teacher]\ntolerance=20\n");

    // Pressed outside asAnotherUser this time. The file must keep its old text all the same, as
    // the button now promises the choice for this run only.
    okButton()->click();
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(form->bench().teacher().hiddenFrequency);
    EXPECT_EQ(keptFile(), "[teacher]\ntolerance=20\n");
}

// When the expected value shows and the class's deal come back as chosen in
// the dialog, and the deal it names is the one the buttons play.
TEST_F(KeptSettingsTest, TheExpectedValueAndTheClassDealAreChosenInTheDialog)
{
    auto *shownWhen = driver().control<QComboBox>("showExpected", dialog);
    auto *tries = driver().control<QSpinBox>("showExpectedTries", dialog);
    auto *classDeal = driver().control<QCheckBox>("classDeal", dialog);
    auto *seed = driver().control<QSpinBox>("classSeed", dialog);
    auto *deal = driver().control<QLabel>("classDealShown", dialog);
    // Checks all five at once, since each is dereferenced below.
    ASSERT_TRUE(shownWhen && tries && classDeal && seed && deal);
    EXPECT_EQ(shownWhen->currentText(), "после «Верно»") << "the default";
    EXPECT_FALSE(shownWhen->isEnabled()) << "only a graded check shows it";
    // The fields open one another: grading enables the choice of when to show the value, its
    // "after tries" entry enables the number, and the class deal enables the seed and reveals the
    // deal.
    driver().control<QCheckBox>("gradeAnswer", dialog)->setChecked(true);
    EXPECT_TRUE(shownWhen->isEnabled());
    EXPECT_FALSE(tries->isEnabled());
    EXPECT_FALSE(classDeal->isChecked());
    EXPECT_FALSE(seed->isEnabled());
    EXPECT_FALSE(deal->isVisibleTo(dialog));

    // Selects the entry by the value stored with it, so neither its position nor its wording
    // matters here.
    shownWhen->setCurrentIndex(shownWhen->findData(int(lab::ExpectedShown::AfterTries)));
    EXPECT_TRUE(tries->isEnabled());
    tries->setValue(5);
    classDeal->setChecked(true);
    EXPECT_TRUE(seed->isEnabled());
    EXPECT_TRUE(deal->isVisibleTo(dialog));
    seed->setValue(2027);
    // Copied before OK is pressed, because the dialog and its label may be gone afterwards.
    const QString dealShown = deal->text();
    okButton()->click();

    const lab::TeacherSettings chosen = form->bench().teacher();
    EXPECT_TRUE(chosen.gradeAnswer);
    EXPECT_EQ(chosen.expectedShown, lab::ExpectedShown::AfterTries);
    EXPECT_EQ(chosen.expectedShownTries, 5);
    EXPECT_EQ(chosen.classSeed, 2027u);
    EXPECT_TRUE(keptFile().contains("seed=2027")) << keptFile().toStdString();
    // «А — 600 Гц, Б — …»: each letter plays what the dialog said.
    QStringList played;
    // Leaves the journal page for the bench, then rebuilds the dialog's sentence from what each
    // button says and what the bench really plays.
    form->Button2Click();
    for (const char *name : kFrequencyButtons) {
        control<QPushButton>(name)->click();
        played << control<QPushButton>(name)->text() + " — " + QString::number(form->bench().selection().ton) + " Гц";
    }
    EXPECT_EQ(played.join(", "), dealShown);
    // And another seed, another deal, the same again.
    control<QPushButton>("ButtonSettings")->click();
    // The first dialog may still exist, hidden, under the same object name, so the visible one is
    // picked out and takes its place in the member that okButton uses.
    for (QDialog *open : driver().controls<QDialog>())
        if (open->objectName() == "SettingsDialog" && open->isVisible())
            dialog = open;
    ASSERT_TRUE(dialog->isVisible());
    // Reopened with the kept seed, the dialog shows the same deal, so the seed alone is enough to
    // repeat it.
    EXPECT_EQ(driver().control<QLabel>("classDealShown", dialog)->text(), dealShown);
    // Four frequencies can be dealt in 24 orders, so two seeds may well share one. 7 is used as a
    // seed whose deal differs from that of 2027.
    driver().control<QSpinBox>("classSeed", dialog)->setValue(7);
    EXPECT_NE(driver().control<QLabel>("classDealShown", dialog)->text(), dealShown);
    okButton()->click();
    EXPECT_EQ(form->bench().teacher().classSeed, 7u);
}

class LockedSettingsTest : public TeacherSettingsTest
{
protected:
    void SetUp() override
    {
        labSettings.locked = true;
        TeacherSettingsTest::SetUp();
    }
};

TEST_F(LockedSettingsTest, HaveNoButton)
{
    // Null means the button was not made at all, which is stronger than being hidden. The notice
    // about an unread class file is missing too, as being locked is no error in itself.
    EXPECT_EQ(driver().control<QPushButton>("ButtonSettings"), nullptr);
    EXPECT_EQ(driver().control<QLabel>("LabelClassSettingsUnread"), nullptr);
}

class UnreadClassSettingsTest : public TeacherSettingsTest
{
protected:
    void SetUp() override
    {
        // Both flags are set: the pupil gets no settings button, and the second flag is what
        // brings up the notice that the locked fixture goes without.
        labSettings.locked = true;
        labSettings.classFileUnread = true;
        TeacherSettingsTest::SetUp();
    }
};

// The lesson runs at the defaults, and the page says why.
TEST_F(UnreadClassSettingsTest, SayOnTheJournalPageThatTheyCouldNotBeRead)
{
    form->ButtonJournalClick();
    EXPECT_EQ(driver().control<QPushButton>("ButtonSettings"), nullptr);
    auto *said = driver().control<QLabel>("LabelClassSettingsUnread");
    ASSERT_NE(said, nullptr);
    EXPECT_TRUE(said->isVisible());
    EXPECT_EQ(said->text(), "Настройки класса не прочитаны, действуют обычные");
    EXPECT_EQ(said->accessibleName(), said->text());
    // Whole, within the page.
    EXPECT_LE(said->heightForWidth(said->width()), said->height());
    // A label's geometry is given in its parent's coordinates, so it is compared with the parent's
    // own rect. The check before it makes sure the wrapped text needs no more height than the
    // label has.
    EXPECT_TRUE(said->parentWidget()->rect().contains(said->geometry()));
}

} // namespace
