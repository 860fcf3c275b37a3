// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings in the window: the «Настройки» button and dialog,
// the frequency hidden behind letters, and the check that grades.

#include "accessibility/accessibleControls.h"
#include "answers.h"
#include "controls/formControls.h"
#include "hiddenFrequency.h"
#include "journal/journal.h"
#include "journal/journalTexts.h"
#include "journalResults.h"
#include "classroom/classView.h"
#include "classroom/pupilNameDialog.h"
#include "form/mainUnit.h"
#include "pupilDeal.h"
#include "settings/settingsEntry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

constexpr QColor kRed(192, 0, 0);

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A frequency button's caption: its digit, or its letter while hidden.
QString shownCaption(std::string_view caption)
{
    const auto hidden = std::find(lab::kHiddenCaptions.begin(), lab::kHiddenCaptions.end(), caption);
    if (hidden == lab::kHiddenCaptions.end())
        return fromView(caption);
    return hiddenLetter(int32_t(hidden - lab::kHiddenCaptions.begin()));
}

} // namespace

void TForm1::buildSettingsButton(const LabSettings &settings)
{
    settingsEntry = new SettingsEntry(settings, [this] { return benchState.teacher(); }, journal->page());
    connect(settingsEntry, &SettingsEntry::chosen, this, &TForm1::setTeacherSettings);
    // The teacher's view of the class's folder, beside the teacher's settings.
    if (!settingsEntry->button() || classFolder.isEmpty())
        return;
    QPushButton *classButton = addButton(journal->page(), {"ButtonClassView", {572, 348, 200, 28}, "", kArial16});
    classButton->setText(tr("Работы класса"));
    classButton->setAccessibleDescription(tr("Таблица работ, сданных классом: λ, v, ответы и отметки"));
    connect(classButton, &QPushButton::clicked, this, [this] {
        LabSettings settings;
        settings.teacher = benchState.teacher();
        auto *view = new ClassView(classFolder, classMarking(settings));
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->show();
    });
}

void TForm1::settingsClick()
{
    settingsEntry->open();
}

void TForm1::setTeacherSettings(const lab::TeacherSettings &teacher)
{
    const bool wasHidden = benchState.frequenciesLettered();
    const bool newClassDeal = teacher.classSeed != benchState.teacher().classSeed ||
                              teacher.hiddenPerPupil != benchState.teacher().hiddenPerPupil;
    applySoundModel(teacher);
    if (!teacher.hiddenFrequency) {
        benchState.setFrequencyButtons(lab::kFrequencyTable);
        showFrequencyButtons();
    } else if (!wasHidden || newClassDeal) {
        takeJournalDeal();
    }
    showFrequency();
    showChosenButtons();
    // A verdict given under other settings no longer counts.
    Lbl_prov->clear();
    describeCheck();
    showTries();
}

void TForm1::takeJournalDeal()
{
    std::optional<lab::JournalDeal> deal = journal->journal().contents().deal;
    // A deal the teacher knows over one the journal had before: the pupil's
    // own, or the class's.
    const lab::TeacherSettings &teacher = benchState.teacher();
    std::optional<lab::FrequencyDeal> classDeal;
    if (teacher.hiddenPerPupil)
        classDeal = pupilDeal();
    else if (teacher.classSeed)
        classDeal = lab::dealFrequencies(*teacher.classSeed);
    if (!deal || (classDeal && lab::dealtRows(*deal) != *classDeal)) {
        deal = lab::dealJournal(uint32_t(random.below(std::numeric_limits<int>::max())), classDeal);
        journal->keepDeal(*deal);
    }
    benchState.setFrequencyButtons(lab::hiddenFrequencyButtons(lab::dealtRows(*deal)));
    showFrequencyButtons();
    // The frequency chosen before would tell its letter.
    selectFrequency(benchState.frequencyButtons()[size_t(deal->startButton)]);
}

lab::FrequencyDeal TForm1::pupilDeal() const
{
    const lab::JournalContents &contents = journal->journal().contents();
    return lab::pupilDeal(benchState.teacher().classSeed.value_or(0), contents.schoolClass, contents.pupil);
}

void TForm1::dealForPupil()
{
    const std::optional<lab::JournalDeal> &deal = journal->journal().contents().deal;
    const lab::TeacherSettings &teacher = benchState.teacher();
    if (teacher.hiddenFrequency && teacher.hiddenPerPupil && (!deal || lab::dealtRows(*deal) != pupilDeal()))
        takeJournalDeal();
}

bool TForm1::pupilNamed()
{
    const lab::JournalContents &contents = journal->journal().contents();
    if (!benchState.teacher().hiddenPerPupil ||
        (!lab::dealName(contents.pupil).empty() && !lab::dealName(contents.schoolClass).empty()))
        return true;
    auto *dialog = new PupilNameDialog(QString::fromStdString(contents.pupil),
                                       QString::fromStdString(contents.schoolClass), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        journal->namePupil(dialog->pupil(), dialog->schoolClass());
        showPage(P3);
    });
    dialog->open();
    return false;
}

QString TForm1::frequencyLabel() const
{
    if (benchState.teacher().hiddenFrequency)
        for (const lab::FrequencyRow &row : benchState.frequencyButtons())
            if (row.ton == benchState.selection().ton)
                return shownCaption(row.caption);
    return tr("%1 Гц").arg(benchState.selection().ton);
}

void TForm1::showFrequency()
{
    Lbl_ton->setText(benchState.teacher().hiddenFrequency ? tr("? Гц") : frequencyLabel());
}

void TForm1::showFrequencyButtons()
{
    for (const lab::FrequencyRow &row : benchState.frequencyButtons()) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(row.button.data(), qsizetype(row.button.size())));
        button->setText(shownCaption(row.caption));
        button->setAccessibleName(benchState.teacher().hiddenFrequency ? tr("Частота %1").arg(shownCaption(row.caption))
                                                                   : tr("Частота %1 Гц").arg(row.ton));
    }
}

std::optional<lab::Verdict> TForm1::journalVerdict(std::string_view answer) const
{
    const std::optional<double> value = lab::answerValue(answer);
    return value ? lab::checkedVerdict(journal->journal().contents().tries, benchState.selection().ton, *value) : std::nullopt;
}

lab::AnswerKey TForm1::answerKeyAt(int32_t ton) const
{
    const auto row = std::find_if(lab::kFrequencyTable.begin(), lab::kFrequencyTable.end(),
                                  [ton](const lab::FrequencyRow &each) { return each.ton == ton; });
    lab::AnswerKey key = row == lab::kFrequencyTable.end() ? lab::AnswerKey() : lab::answerKey(row->lambda_cm, benchState.teacher());
    key.journalWavelength = lab::journalWavelength(journal->journal().contents().records, ton);
    return key;
}

bool TForm1::triesCount() const
{
    return benchState.teacher().gradeAnswer;
}

bool TForm1::expectedEarned() const
{
    // Ungraded, the lab shows it beside any answer, as it always has, but
    // for a hidden frequency, which it would give away (f = v / λ).
    if (!benchState.teacher().gradeAnswer)
        return !benchState.teacher().hiddenFrequency;
    // Once earned, by a «Верно» or by the tries the teacher allows, it stays.
    const std::vector<lab::JournalTry> &tries = journal->journal().contents().tries;
    return lab::mayShowExpected(benchState.teacher(),
                                lab::foundAt(tries, benchState.selection().ton) ? lab::Verdict::Correct : lab::Verdict::Wrong,
                                lab::triesAt(tries, benchState.selection().ton));
}

QString TForm1::expectedText() const
{
    return QString::fromStdString(lab::checkText(benchState.selection().ton, QLocale().decimalPoint().toStdString()));
}

void TForm1::showTries()
{
    Lbl_tries->setVisible(triesCount());
    Lbl_tries->setText(tr("Попыток: %1").arg(lab::triesAt(journal->journal().contents().tries, benchState.selection().ton)));
}

void TForm1::showGrade(const lab::Grade &grade)
{
    QString text = grade.showExpected ? expectedText() : tr("Ответ принят");
    if (grade.verdict)
        text = grade.showExpected ? tr("%1 (%2)").arg(verdictText(*grade.verdict), expectedText())
                                  : verdictText(*grade.verdict);
    Lbl_prov->setText(text);
    QPalette colour = Lbl_prov->palette();
    colour.setColor(QPalette::WindowText, grade.verdict == lab::Verdict::Wrong ? kRed : kGreen);
    Lbl_prov->setPalette(colour);
}

void TForm1::announceCheck(const QString &answer, const lab::Grade &grade)
{
    QString message = tr("Ваш ответ: %1 см").arg(answer);
    if (grade.verdict)
        message += tr(". %1").arg(verdictText(*grade.verdict));
    else if (!grade.showExpected)
        message += tr(". Ответ принят");
    if (grade.showExpected)
        message += tr(". Ожидаемая длина волны: %1 см").arg(expectedText());
    if (triesCount())
        message += tr(". Попытка %1").arg(grade.tries);
    announcer->announce(message);
}
