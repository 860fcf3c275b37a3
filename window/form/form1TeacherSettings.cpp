// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's settings in the window: the «Настройки» button and dialog,
// and the frequency hidden behind letters.

#include "accessibility/accessibleControls.h"
#include "controls/formControls.h"
#include "hiddenFrequency.h"
#include "journal/journal.h"
#include "lessonDeal.h"
#include "journal/journalTexts.h"
#include "classroom/classView.h"
#include "classroom/pupilNameDialog.h"
#include "form/mainUnit.h"
#include "settings/settingsEntry.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace {

QString fromView(std::string_view text)
{
    // A string_view need not end in a null character, so its length goes along with the pointer.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A frequency button's caption: its digit, or its letter while hidden.
QString shownCaption(std::string_view caption)
{
    // The caption's place in kHiddenCaptions is the number of its letter: the first entry gives 0,
    // the second 1. A caption not in that table is shown unchanged.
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
        // Only the teacher's part is filled in, with what is in effect at the click; the other
        // fields keep their defaults. This local hides the function's parameter of the same name.
        LabSettings settings;
        settings.teacher = benchState.teacher();
        auto *view = new ClassView(classFolder, classMarking(settings));
        // The view has no parent, so closing it is what frees it. Each click makes another one.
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
    // Both comparisons need the old settings, so they come before applySoundModel, which hands the
    // new ones to benchState.
    const bool wasHidden = benchState.frequenciesLettered();
    const bool newClassDeal = teacher.classSeed != benchState.teacher().classSeed ||
                              teacher.hiddenPerPupil != benchState.teacher().hiddenPerPupil;
    applySoundModel(teacher);
    // Buttons already lettered keep their letters unless the class seed or the per-pupil choice
    // changed. A new sound model alone, say, deals nothing.
    if (!teacher.hiddenFrequency)
        benchState.setFrequencyButtons(lab::kFrequencyTable);
    else if (!wasHidden || newClassDeal)
        takeJournalDeal();
    showBenchState();
}

void TForm1::showBenchState()
{
    // Built later, the bench shows the state as it then is.
    if (!P3)
        return;
    showFrequencyButtons();
    showFrequency();
    showChosenButtons();
    Lbl_lev->setText(levelText);
    // A verdict given under other settings no longer counts.
    Lbl_prov->clear();
    // buildWorkPages sets P3 first and makes the check before it calls this function, so check
    // exists here.
    check->describe();
    check->showTries();
}

void TForm1::showLevel(const QString &text)
{
    // The text is kept even while there is no label, and showBenchState puts it on the label once
    // the bench is built.
    levelText = text;
    if (Lbl_lev)
        Lbl_lev->setText(text);
}

void TForm1::showTries()
{
    // A new journal can be started before the bench, and with it the check, is built.
    if (check)
        check->showTries();
}

void TForm1::takeJournalDeal()
{
    const lab::JournalDeal &deal = journal->takeDeal(benchState.teacher(), [this] {
        return uint32_t(random.below(std::numeric_limits<int>::max()));
    });
    // The buttons are replaced before the selection, because startButton is an index into the new
    // rows.
    benchState.setFrequencyButtons(lab::hiddenFrequencyButtons(lab::dealtRows(deal)));
    showFrequencyButtons();
    // The frequency chosen before would tell its letter.
    selectFrequency(benchState.frequencyButtons()[size_t(deal.startButton)]);
}

// True lets the caller go on to the bench. False means the dialog has been opened and will show P3
// itself if accepted; if it is cancelled, the page stays as it is.
bool TForm1::pupilNamed()
{
    const lab::JournalContents &contents = journal->journal().contents();
    if (!lab::pupilNameNeeded(benchState.teacher(), contents))
        return true;
    auto *dialog = new PupilNameDialog(QString::fromStdString(contents.pupil),
                                       QString::fromStdString(contents.schoolClass), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        journal->namePupil(dialog->pupil(), dialog->schoolClass());
        showPage(P3);
    });
    // open returns at once, without waiting for the answer, so the dialog lives on the heap and
    // deletes itself when closed.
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
    if (!P3)
        return;
    // While hidden, the display shows a question mark and not even the letter.
    Lbl_ton->setText(benchState.teacher().hiddenFrequency ? tr("? Гц") : frequencyLabel());
}

void TForm1::showFrequencyButtons()
{
    if (!P3)
        return;
    for (const lab::FrequencyRow &row : benchState.frequencyButtons()) {
        // A row names its button by object name, so each row needs a button of that name in the
        // window.
        auto *button = findChild<QPushButton *>(QString::fromLatin1(row.button.data(), qsizetype(row.button.size())));
        button->setText(shownCaption(row.caption));
        // The hidden form leaves out the row's ton, which a screen reader would otherwise read
        // aloud.
        button->setAccessibleName(benchState.teacher().hiddenFrequency ? tr("Частота %1").arg(shownCaption(row.caption))
                                                                   : tr("Частота %1 Гц").arg(row.ton));
    }
}
