// SPDX-License-Identifier: GPL-3.0-or-later
// The answers under the bench: the two path lengths and the order of the
// maximum (filled in by the maximum test), the pupil's wavelength, and the
// check that shows the expected wavelength beside it.

#include "answerCheck.h"
#include "answers.h"
#include "journal/journal.h"
#include "controls/formControls.h"
#include "language/labLanguage.h"
#include "labState.h"
#include "form/mainUnit.h"

#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Lays out the answer box on page P3 and carries a typed wavelength from key press to verdict.
// Keys pass through a shared filter; Button6Click then judges the answer, keeps the try in the
// journal, works out the grade and hands it to the check's messages and to listeners of
// answerChecked. The bench shares two labels here, Lbl_prov for the verdict and Lbl_status for its
// own messages, and clears both when they no longer apply. The widgets exist once buildAnswerBox
// has run.
constexpr LabelSpec kAnswerLabels[] = {
    {"Label13", {6, 12, 211, 18}, QT_TRANSLATE_NOOP("TForm1", "Длина хода левой волны :"), kArial16BoldItalic, AutoSize | WordWrap},
    {"Label5", {317, 12, 20, 18}, QT_TRANSLATE_NOOP("TForm1", "см"), kArial16BoldItalic, AutoSize},
    {"Label6", {317, 44, 20, 18}, QT_TRANSLATE_NOOP("TForm1", "см"), kArial16BoldItalic, AutoSize},
    {"Label12", {422, 12, 154, 18}, QT_TRANSLATE_NOOP("TForm1", "Номер максимума :"), kArial16BoldItalic, AutoSize | WordWrap},
    {"Label14", {422, 44, 117, 18}, QT_TRANSLATE_NOOP("TForm1", "Длина волны :"), kArial16BoldItalic, AutoSize | WordWrap},
    {"Label15", {653, 44, 20, 18}, QT_TRANSLATE_NOOP("TForm1", "см"), kArial16BoldItalic, AutoSize},
    {"Label4", {6, 44, 225, 18}, QT_TRANSLATE_NOOP("TForm1", "Длина хода правой волны :"), kArial16BoldItalic, WordWrap},
    {"Lbl_prov", {694, 15, 259, 18}, QT_TRANSLATE_NOOP("TForm1", "Проверка"), kArial16BoldItalic, WordWrap, kGreen},
    {"Lbl_tries", {832, 75, 140, 18}, "", kArial16BoldItalic, 0},
    {"Lbl_status", {6, 76, 684, 18}, "", kArial15Bold, 0},
};

// Positions are relative to the box. Button6 ends at 39 + 26 = 65, which leaves 6 px above
// ButtonRecord, added later at 71.
constexpr ButtonSpec kAnswerButtons[] = {
    {"Button6", {696, 39, 120, 26}, QT_TRANSLATE_NOOP("TForm1", "Проверить"), kArial16BoldItalic},
    {"Button7", {832, 39, 120, 26}, QT_TRANSLATE_NOOP("TForm1", "Сброс"), kArial16BoldItalic},
};

} // namespace

// Needs P3 to exist, and sets the label and edit pointers that the other methods here use.
void TForm1::buildAnswerBox()
{
    QWidget *box = addGroupBox(P3, "GroupBox4", {8, 504, 977, 105}, GroupBox::Frame::Etched);

    for (const LabelSpec &label : kAnswerLabels)
        addLabel(box, label);
    // The loop above keeps no pointers, so the labels are fetched by object name, which works only
    // after they have been added.
    Lbl_prov = box->findChild<QLabel *>("Lbl_prov");
    Lbl_status = box->findChild<QLabel *>("Lbl_status");
    for (const ButtonSpec &button : kAnswerButtons)
        addButton(box, button);

    Ed_a = addEdit(box, "Ed_a", {256, 7, 49, 26}, kArial16BoldItalic);
    Ed_b = addEdit(box, "Ed_b", {256, 39, 49, 26}, kArial16BoldItalic);
    Ed_v = addEdit(box, "Ed_v", {592, 7, 49, 26}, kArial16BoldItalic);
    Ed_o = addEdit(box, "Ed_o", {592, 39, 49, 26}, kArial16BoldItalic);
    // Works on a copy of the palette, so the edit's other colours stay as they were.
    QPalette green = Ed_o->palette();
    green.setColor(QPalette::Text, kGreen);
    Ed_o->setPalette(green);
    // A verdict speaks of the answer it was given.
    connect(Ed_o, &QLineEdit::textEdited, Lbl_prov, &QLabel::clear);

    QPushButton *record = addButton(box, {"ButtonRecord", {696, 71, 120, 26}, "", kArial16BoldItalic});
    record->setText(tr("Записать"));
    // Must follow setText, which replaces a button's shortcut with the one its text defines, or
    // with none.
    record->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    record->setAccessibleDescription(tr("Записать показания стенда в журнал (Ctrl+R)"));
    connect(record, &QPushButton::clicked, this, &TForm1::recordClick);
}

// Has no test for P3, unlike forgetBenchMessages, so the answer box must be built before a status
// is shown.
void TForm1::showBenchStatus(const QString &text)
{
    Lbl_status->setText(text);
}

void TForm1::forgetBenchMessages()
{
    // Choosing a frequency also comes here, and before P3 is built the two label pointers have
    // nothing to point at.
    if (!P3)
        return;
    // Only what stands is cleared: a drag comes here at every step.
    if (!Lbl_prov->text().isEmpty())
        Lbl_prov->clear();
    if (!Lbl_status->text().isEmpty())
        Lbl_status->clear();
}

void TForm1::recordClick()
{
    // The wavelength is passed on as typed, even when the field is empty; no grading takes place
    // here.
    journal->record(benchState.selection(), benchState.reading(), Ed_o->text());
}

void TForm1::filterAnswerKey(QLineEdit *edit, char &key)
{
    // Where char is signed, a byte above 127 is negative: 0xE0 would arrive as -32. The cast makes
    // it 224. The result is written back through the reference for the caller.
    key = lab::filterAnswerKey(static_cast<unsigned char>(key), edit->text().toStdString(), answerSeparator());
}

void TForm1::Ed_aKeyPress(char &key)
{
    filterAnswerKey(Ed_a, key);
}

void TForm1::Ed_bKeyPress(char &key)
{
    filterAnswerKey(Ed_b, key);
}

void TForm1::Ed_vKeyPress(char &key)
{
    filterAnswerKey(Ed_v, key);
}

void TForm1::Ed_oKeyPress(char &key)
{
    filterAnswerKey(Ed_o, key);
}

// An empty field ends the check before anything is judged, kept or announced.
void TForm1::Button6Click()
{
    if (Ed_o->text().isEmpty())
        return;
    const std::string answer = Ed_o->text().toStdString();
    // Stays empty when the teacher has grading off, and the check then goes on without keeping a
    // try. With grading on, an empty verdict ends it.
    std::optional<lab::Verdict> verdict;
    if (benchState.teacher().gradeAnswer) {
        const lab::PupilReading reading =
            lab::pupilReading(Ed_a->text().toStdString(), Ed_b->text().toStdString(), Ed_v->text().toStdString());
        verdict = lab::judgeAnswer(answer,
                                   lab::answerKeyAt(benchState.teacher(), journal->journal().contents().records,
                                                    benchState.selection().ton),
                                   reading, benchState.teacher().tolerancePercent);
        if (!verdict)
            return; // no digit: no try, and the verdict before stays
    }
    // Kept before checkGrade and showTries, which work from the journal's tries. Dereferencing
    // answerValue relies on a verdict being given only for an answer that holds a number.
    if (verdict)
        journal->keepTry({QDateTime::currentDateTime().toString(Qt::ISODate).toStdString(), benchState.recordedFrequency(),
                          *lab::answerValue(answer), *verdict});
    const lab::Grade grade =
        lab::checkGrade(verdict, benchState.teacher(), journal->journal().contents().tries, benchState.selection().ton);
    check->showGrade(grade);
    check->showTries();
    // Emitted last, so a directly connected slot finds the labels already updated. It is sent with
    // grading off as well.
    emit answerChecked(Ed_o->text(), grade);
}

void TForm1::Button7Click()
{
    for (QLineEdit *edit : {Ed_a, Ed_b, Ed_v, Ed_o})
        edit->clear();
    // Clearing a field from code does not emit textEdited, so the connection made in
    // buildAnswerBox does not remove the verdict here. The journal and the bench's status line are
    // left alone.
    Lbl_prov->clear();
}
