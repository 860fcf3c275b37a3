// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told as the lab goes on: the generator's state,
// the check result, and each maximum the microphone comes to rest at. The
// controls' names are set by nameControls (controlNames.h).

#include "accessibility/accessibleControls.h"
#include "form/controlNames.h"
#include "form/mainUnit.h"
#include "controls/microphoneProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TForm1::describeForScreenReader()
{
    nameControls(*this);
    tellGeneratorState();

    // Connected after the handler, so it tells what the handler has done.
    connect(Button8, &QPushButton::clicked, this, &TForm1::tellGeneratorState);
    connect(findChild<QPushButton *>("Button6"), &QPushButton::clicked, this, &TForm1::announceCheck);
    connect(this, &TForm1::answerGraded, this, &TForm1::announceGrade);

    announcer = new accessibility::LiveAnnouncer(this);
    connect(Img_polz, &MicrophoneProbe::announcement, announcer, &accessibility::LiveAnnouncer::announce);
    // Qt tells a reader of a new name with the object instead of the name,
    // so Orca cannot say it: the switch's new state is announced.
    connect(Button8, &QPushButton::clicked, this, [this] { announcer->announce(Button8->accessibleName()); });
}

void TForm1::tellGeneratorState()
{
    Button8->setAccessibleName(benchState.generatorOn() ? tr("Генератор: включён")
                                                : tr("Генератор: выключен"));
}

void TForm1::describeCheck()
{
    accessibility::setReadOutName(Lbl_prov, benchState.teacher().gradeAnswer
                                                ? tr("Результат проверки: %1")
                                                : tr("Результат проверки: ожидаемая длина волны %1 см"));
}

void TForm1::announceCheck()
{
    // An empty answer is not checked, and the result stays as it was; a
    // graded one is told by announceGrade.
    if (benchState.teacher().gradeAnswer || Ed_o->text().isEmpty() || Lbl_prov->text().isEmpty())
        return;
    announcer->announce(tr("Ваш ответ: %1 см. Ожидаемая длина волны: %2 см")
                            .arg(Ed_o->text(), Lbl_prov->text()));
}
