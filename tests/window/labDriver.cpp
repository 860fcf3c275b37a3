// SPDX-License-Identifier: GPL-3.0-or-later
#include "labDriver.h"

#include "controls/microphoneProbe.h"
#include "form/mainUnit.h"
#include "labState.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

const QObject *LabDriver::window() const
{
    // Every control is there to be found, as once the pupil has opened the
    // bench and the journal.
    m_form.buildWorkPages();
    return &m_form;
}

void LabDriver::switchOn()
{
    if (!m_form.bench().generatorOn())
        control<QPushButton>(QStringLiteral("Button8"))->click();
}

void LabDriver::startNewJournal()
{
    m_form.ButtonJournalClick();
    control<QPushButton>(QStringLiteral("ButtonNewJournal"))->click();
    for (QMessageBox *box : controls<QMessageBox>())
        if (box->isVisible() && box->objectName() == QLatin1String("NewJournalQuestion"))
            box->button(QMessageBox::Yes)->click();
    QApplication::processEvents();
}

void LabDriver::switchOff()
{
    if (m_form.bench().generatorOn())
        control<QPushButton>(QStringLiteral("Button8"))->click();
}

void LabDriver::chooseFrequency(int32_t hz)
{
    // While the frequencies are hidden the deal may put hz on any button:
    // a pupil tries them in turn.
    for (const lab::FrequencyRow &row : lab::kFrequencyTable) {
        if (m_form.bench().selection().ton == hz)
            return;
        control<QPushButton>(QString::fromLatin1(row.button.data(), qsizetype(row.button.size())))->click();
    }
    if (m_form.bench().selection().ton != hz)
        std::abort(); // no button plays hz
}

void LabDriver::moveMicrophoneTo(int32_t left)
{
    microphone().placeAt(left);
}

QString LabDriver::order() const
{
    return control<QLineEdit>(QStringLiteral("Ed_v"))->text();
}

MicrophoneProbe &LabDriver::microphone() const
{
    return *control<MicrophoneProbe>(QStringLiteral("Img_polz"));
}
