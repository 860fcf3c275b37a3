// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsDialog.h"

#include "accessibility/accessibleControls.h"
#include "hiddenFrequency.h"
#include "settings/labSettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <string>

namespace {

// Shows a TeacherSettings as a form and turns the form back into one. The constructor fills the
// controls, chosen() reads them, and accept() saves what chosen() returns before it lets the
// dialog close. Combo boxes carry the setting's value as item data, so both directions go by value
// and the order of the items is free. Whether notKept is hidden doubles as the dialog's memory of
// a failed save: the first failure shows it and keeps the dialog open, and the next acceptance
// closes without saving.
constexpr int kLevelStep = 10;

// A level from 0 to 100 % in steps of 10, as a list, so no other value can be chosen.
QComboBox *levelBox(int32_t percent, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (int level = 0; level <= 100; level += kLevelStep)
        box->addItem(QStringLiteral("%1 %").arg(level), level);
    // percent must be one of the listed levels: for 35 findData returns -1, nothing would be
    // selected, and chosen() would read 0.
    box->setCurrentIndex(box->findData(percent));
    return box;
}

// Names the control for a screen reader as its label reads, and ties the label to it.
template <typename Control>
Control *named(Control *control, const char *objectName, const QString &name, QFormLayout *form)
{
    control->setObjectName(QLatin1String(objectName));
    control->setAccessibleName(name);
    form->addRow(name, control);
    // The cast holds because addRow with a text makes a QLabel for it; the label exists only after
    // that call.
    static_cast<QLabel *>(form->labelForField(control))->setBuddy(control);
    return control;
}

} // namespace

// The controls are children of the dialog, which deletes them. Each is given its value before its
// signals are connected, so the handlers are run once by hand where the first state matters.
SettingsDialog::SettingsDialog(const lab::TeacherSettings &settings, const QString &userFile, QWidget *parent)
    : QDialog(parent)
    , userFile(userFile)
    , hiddenPerPupil(settings.hiddenPerPupil)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Настройки"));
    setAccessibleName(tr("Настройки учителя"));
    auto *form = new QFormLayout;

    soundModel = named(new QComboBox(this), "soundModel", tr("Звук у микрофона"), form);
    soundModel->addItem(tr("как в описании"), QVariant::fromValue(int(lab::SoundModel::Described)));
    soundModel->addItem(tr("физическая модель"), QVariant::fromValue(int(lab::SoundModel::Physical)));
    // The items hold int, so the enum is looked up as int as well, and chosen() casts it back.
    soundModel->setCurrentIndex(soundModel->findData(int(settings.soundModel)));

    phase = named(new QComboBox(this), "phase", tr("Фаза динамиков"), form);
    phase->addItem(tr("в фазе"), QVariant::fromValue(int(lab::Phase::InPhase)));
    phase->addItem(tr("в противофазе"), QVariant::fromValue(int(lab::Phase::Antiphase)));
    phase->setCurrentIndex(phase->findData(int(settings.phase)));

    leftLevel = named(levelBox(settings.leftLevelPercent, this), "leftLevel", tr("Громкость левого динамика"), form);
    rightLevel = named(levelBox(settings.rightLevelPercent, this), "rightLevel", tr("Громкость правого динамика"), form);

    hiddenFrequency = new QCheckBox(tr("Скрыть частоту (кнопки А, Б, В, Г)"), this);
    hiddenFrequency->setObjectName(QStringLiteral("hiddenFrequency"));
    hiddenFrequency->setChecked(settings.hiddenFrequency);
    form->addRow(hiddenFrequency);

    gradeAnswer = new QCheckBox(tr("Оценивать ответ"), this);
    gradeAnswer->setObjectName(QStringLiteral("gradeAnswer"));
    gradeAnswer->setChecked(settings.gradeAnswer);
    form->addRow(gradeAnswer);

    tolerance = named(new QSpinBox(this), "tolerance", tr("Допуск оценки, ±"), form);
    tolerance->setRange(1, 50);
    tolerance->setSuffix(QStringLiteral(" %"));
    tolerance->setValue(settings.tolerancePercent);

    expectedShown = named(new QComboBox(this), "showExpected", tr("Ожидаемое значение видно"), form);
    expectedShown->addItem(tr("никогда"), int(lab::ExpectedShown::Never));
    expectedShown->addItem(tr("после «Верно»"), int(lab::ExpectedShown::AfterCorrect));
    expectedShown->addItem(tr("после «Верно» или нескольких попыток"), int(lab::ExpectedShown::AfterTries));
    expectedShown->setCurrentIndex(expectedShown->findData(int(settings.expectedShown)));
    expectedShownTries = named(new QSpinBox(this), "showExpectedTries", tr("Попыток до показа"), form);
    expectedShownTries->setRange(1, 20);
    expectedShownTries->setValue(settings.expectedShownTries);
    // What only a graded check uses is open only with grading on.
    auto gradingChoices = [this] {
        // The number of tries needs both grading and the AfterTries choice: with grading on and
        // AfterCorrect chosen, tolerance is open but the tries are not. Disabled controls keep
        // their values, and chosen() still reads them, so switching grading off loses nothing.
        const bool graded = gradeAnswer->isChecked();
        tolerance->setEnabled(graded);
        expectedShown->setEnabled(graded);
        expectedShownTries->setEnabled(graded
                                       && expectedShown->currentData().toInt() == int(lab::ExpectedShown::AfterTries));
    };
    // The values were set before the connections below, so no signal has run this yet.
    gradingChoices();
    connect(gradeAnswer, &QCheckBox::toggled, this, gradingChoices);
    connect(expectedShown, &QComboBox::currentIndexChanged, this, gradingChoices);

    classDeal = new QCheckBox(tr("Одна раздача скрытых частот на весь класс"), this);
    classDeal->setObjectName(QStringLiteral("classDeal"));
    classDeal->setChecked(settings.classSeed.has_value());
    form->addRow(classDeal);
    classSeed = named(new QSpinBox(this), "classSeed", tr("Номер раздачи"), form);
    // The range comes before the value: a spin box starts with 0 to 99 and clamps, so a seed of
    // 12345 set first would end as 99.
    classSeed->setRange(0, int(lab::kMostClassSeed));
    // Zero only fills the box when there is no seed; whether a seed is set is the check box's to
    // say.
    classSeed->setValue(int(settings.classSeed.value_or(0)));
    classDealShown = new QLabel(this);
    classDealShown->setObjectName(QStringLiteral("classDealShown"));
    form->addRow(classDealShown);
    // Needs classDeal, classSeed and classDealShown, so it can be called only from here on.
    showClassDeal();
    connect(classDeal, &QCheckBox::toggled, this, &SettingsDialog::showClassDeal);
    connect(classSeed, &QSpinBox::valueChanged, this, &SettingsDialog::showClassDeal);

    notKept = new QLabel(this);
    notKept->setObjectName(QStringLiteral("notKept"));
    notKept->setWordWrap(true);
    QPalette red = notKept->palette();
    red.setColor(QPalette::WindowText, QColor(192, 0, 0));
    notKept->setPalette(red);
    // The hidden state is what accept() tests, so this must stay hidden until a save has failed.
    notKept->hide();
    announcer = new accessibility::LiveAnnouncer(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    // accept is virtual, so the button reaches this class's accept() and not just the base's.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(notKept);
    layout->addWidget(buttons);
}

// Runs at each change of the check box or the number. The deal is worked out from the number even
// while the box is off; the label is then merely not shown.
void SettingsDialog::showClassDeal()
{
    classSeed->setEnabled(classDeal->isChecked());
    classDealShown->setVisible(classDeal->isChecked());
    QStringList letters;
    for (const lab::FrequencyRow &row : lab::hiddenFrequencyButtons(lab::dealFrequencies(uint32_t(classSeed->value())))) {
        // The letter as the frequency buttons show it in this language.
        const QString letter = QCoreApplication::translate("TForm1", std::string(row.caption).c_str());
        letters << tr("%1 — %2 Гц").arg(letter).arg(row.ton);
    }
    classDealShown->setText(letters.join(QStringLiteral(", ")));
    // The accessible name repeats the new text, so it has to be set after it.
    classDealShown->setAccessibleName(tr("Раздача: %1").arg(classDealShown->text()));
}

void SettingsDialog::accept()
{
    // Not kept once already: the teacher has read why, and takes them for this run.
    if (!userFile.isEmpty() && notKept->isHidden()) {
        // Saves what the controls show now. An empty reason means that it was written, and control
        // falls through to close the dialog.
        if (const QString why = saveTeacherSettings(userFile, chosen()); !why.isEmpty()) {
            notKept->setText(tr("Настройки не записаны в %1: %2. При следующем запуске их не будет.")
                                 .arg(userFile, why));
            notKept->show();
            // From here the button does something else: with notKept shown, the next press skips
            // saving, and the caller gets whatever chosen() then returns.
            okButton->setText(tr("Только на этот запуск"));
            okButton->setAccessibleDescription(notKept->text());
            announcer->announce(notKept->text());
            // Leaves without QDialog::accept, which keeps the dialog open with the controls as
            // they were.
            return;
        }
    }
    QDialog::accept();
}

lab::TeacherSettings SettingsDialog::chosen() const
{
    lab::TeacherSettings settings;
    settings.soundModel = lab::SoundModel(soundModel->currentData().toInt());
    settings.phase = lab::Phase(phase->currentData().toInt());
    settings.leftLevelPercent = leftLevel->currentData().toInt();
    settings.rightLevelPercent = rightLevel->currentData().toInt();
    settings.hiddenFrequency = hiddenFrequency->isChecked();
    // The form has no control for the per-pupil deal, so the given flag is carried through, but
    // only while the frequency is hidden. If perPupil was given, clearing the box yields false,
    // and ticking it again before accepting restores the per-pupil deal.
    settings.hiddenPerPupil = settings.hiddenFrequency && hiddenPerPupil;
    settings.gradeAnswer = gradeAnswer->isChecked();
    settings.tolerancePercent = tolerance->value();
    settings.expectedShown = lab::ExpectedShown(expectedShown->currentData().toInt());
    settings.expectedShownTries = expectedShownTries->value();
    // With the box off the seed stays unset, whatever number the spin box holds, and saving then
    // removes the key from the file.
    if (classDeal->isChecked())
        settings.classSeed = uint32_t(classSeed->value());
    return settings;
}
