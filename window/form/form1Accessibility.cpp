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

    accessibility::setReadOutName(Lbl_status, tr("Стенд: %1"));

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

