// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings in the window: the «Настройки» button and dialog,
// the frequency hidden behind letters, and the check that grades.

#include "accessibility/accessibleControls.h"
#include "answers.h"
#include "controls/formControls.h"
#include "hiddenFrequency.h"
#include "form/mainUnit.h"
#include "settings/settingsEntry.h"
#include "classroom/classView.h"
#include "classroom/pupilNameDialog.h"
#include "journal/journal.h"
#include "pupilDeal.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

constexpr QColor kRed(192, 0, 0);

QString verdictText(const lab::Grade &grade)
{
    return grade.verdict == lab::Verdict::Correct ? TForm1::tr("Верно") : TForm1::tr("Неверно");
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The hidden frequencies' letters as the buttons show them, the first of
// the alphabet in the lab's language.
constexpr const char *kHiddenLetters[] = {QT_TRANSLATE_NOOP("TForm1", "А"), QT_TRANSLATE_NOOP("TForm1", "Б"),
                                          QT_TRANSLATE_NOOP("TForm1", "В"), QT_TRANSLATE_NOOP("TForm1", "Г")};
static_assert(std::equal(std::begin(kHiddenLetters), std::end(kHiddenLetters), lab::kHiddenCaptions.begin(),
                         lab::kHiddenCaptions.end(),
                         [](const char *letter, std::string_view caption) { return caption == letter; }));

// A frequency button's caption: its digit, or its letter while hidden.
QString shownCaption(std::string_view caption)
{
    const auto hidden = std::find(lab::kHiddenCaptions.begin(), lab::kHiddenCaptions.end(), caption);
    if (hidden == lab::kHiddenCaptions.end())
        return fromView(caption);
    return TForm1::tr(kHiddenLetters[hidden - lab::kHiddenCaptions.begin()]);
}

} // namespace

void TForm1::buildSettingsButton(const LabSettings &settings)
{
    settingsEntry = new SettingsEntry(settings, [this] { return selection.teacher; }, journal->page());
    connect(settingsEntry, &SettingsEntry::chosen, this, &TForm1::setTeacherSettings);
    // The teacher's view of the class's folder, beside the teacher's settings.
    if (!settingsEntry->button() || classFolder.isEmpty())
        return;
    QPushButton *classButton = addButton(journal->page(), {"ButtonClassView", {572, 348, 200, 28}, "", kArial16});
    classButton->setText(tr("Работы класса"));
    classButton->setAccessibleDescription(tr("Таблица работ, сданных классом: λ, v, ответы и отметки"));
    connect(classButton, &QPushButton::clicked, this, [this] {
        LabSettings settings;
        settings.teacher = selection.teacher;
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
    applySoundModel(teacher);
    const bool dealt = frequencyButtons.front().caption == lab::kHiddenCaptions.front();
    if (!teacher.hiddenFrequency)
        frequencyButtons = lab::kFrequencyTable;
    else if (teacher.hiddenPerPupil)
        frequencyButtons = lab::hiddenFrequencyButtons(pupilDeal());
    else if (teacher.classSeed) // the class's deal, which the teacher knows
        frequencyButtons = lab::hiddenFrequencyButtons(lab::dealFrequencies(*teacher.classSeed));
    else if (!dealt) // a deal stays for the whole run while hidden
        frequencyButtons = lab::hiddenFrequencyButtons(
            lab::dealFrequencies(uint32_t(random.below(std::numeric_limits<int>::max()))));
    showFrequencyButtons();
    showFrequency();
    showChosenButtons();
    // A verdict given under other settings no longer counts.
    wrongTries = 0;
    Lbl_prov->clear();
    describeCheck();
}

lab::RecordedFrequency TForm1::recordedFrequency() const
{
    if (selection.teacher.hiddenFrequency)
        for (size_t button = 0; button < frequencyButtons.size(); ++button)
            if (frequencyButtons[button].ton == selection.ton)
                return {selection.ton, int32_t(button)};
    return {selection.ton, lab::RecordedFrequency::kShown};
}

lab::FrequencyDeal TForm1::pupilDeal() const
{
    const lab::JournalContents &contents = journal->journal().contents();
    return lab::pupilDeal(selection.teacher.classSeed.value_or(0), contents.schoolClass, contents.pupil);
}

void TForm1::dealForPupil()
{
    if (!selection.teacher.hiddenPerPupil)
        return;
    const auto dealt = lab::hiddenFrequencyButtons(pupilDeal());
    if (std::equal(dealt.begin(), dealt.end(), frequencyButtons.begin(),
                   [](const lab::FrequencyRow &a, const lab::FrequencyRow &b) { return a.ton == b.ton; }))
        return;
    frequencyButtons = dealt;
    showFrequencyButtons();
    showFrequency();
    showChosenButtons();
}

bool TForm1::pupilNamed()
{
    const lab::JournalContents &contents = journal->journal().contents();
    if (!selection.teacher.hiddenPerPupil ||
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
    if (selection.teacher.hiddenFrequency)
        for (const lab::FrequencyRow &row : frequencyButtons)
            if (row.ton == selection.ton)
                return shownCaption(row.caption);
    return tr("%1 Гц").arg(selection.ton);
}

void TForm1::showFrequency()
{
    Lbl_ton->setText(selection.teacher.hiddenFrequency ? tr("? Гц") : frequencyLabel());
}

void TForm1::showFrequencyButtons()
{
    for (const lab::FrequencyRow &row : frequencyButtons) {
        auto *button = findChild<QPushButton *>(QString::fromLatin1(row.button.data(), qsizetype(row.button.size())));
        button->setText(shownCaption(row.caption));
        button->setAccessibleName(selection.teacher.hiddenFrequency ? tr("Частота %1").arg(shownCaption(row.caption))
                                                                   : tr("Частота %1 Гц").arg(row.ton));
    }
}

std::optional<lab::Verdict> TForm1::journalVerdict(std::string_view answer) const
{
    if (!selection.teacher.gradeAnswer)
        return std::nullopt;
    const std::optional<lab::Grade> grade =
        lab::gradeAnswer(answer, selection.ton, selection.teacher, 0);
    return grade ? std::optional(grade->verdict) : std::nullopt;
}

void TForm1::showGrade(const lab::Grade &grade, const QString &expected)
{
    const bool right = grade.verdict == lab::Verdict::Correct;
    Lbl_prov->setText(grade.showExpected ? tr("%1 (%2)").arg(verdictText(grade), expected) : verdictText(grade));
    QPalette colour = Lbl_prov->palette();
    colour.setColor(QPalette::WindowText, right ? kGreen : kRed);
    Lbl_prov->setPalette(colour);
}

void TForm1::announceGrade(const QString &answer, const lab::Grade &grade)
{
    QString message = tr("Ваш ответ: %1 см. %2").arg(answer, verdictText(grade));
    if (grade.showExpected) {
        const std::string separator = QLocale().decimalPoint().toStdString();
        message += tr(". Ожидаемая длина волны: %1 см").arg(QString::fromStdString(lab::checkText(selection.ton, separator)));
    }
    announcer->announce(message);
}
