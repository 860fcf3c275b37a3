// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down of the window, and the generator's buttons.

#include "calculator.h"
#include "controls/formControls.h"
#include "labState.h"
#include "controls/labTitle.h"
#include "form/mainUnit.h"
#include "controls/screenFit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr uint16_t kLabScreenWidth = 1024;
constexpr uint16_t kLabScreenHeight = 768;

// On X11 Qt hears of a display-mode change through the event loop; waiting
// for it here lets the window be centred on the new screen when first shown.
void awaitScreenSize(const QWidget &window, QSize size)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    QDeadlineTimer deadline(1000);
    while (window.screen()->geometry().size() != size && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The table row of the generator button with that name.
template <typename Table>
const typename Table::value_type &rowOf(const Table &table, std::string_view button)
{
    for (const auto &row : table)
        if (row.button == button)
            return row;
    std::abort(); // every button has its row
}

// Of a table's buttons only the one whose row holds the selection stays
// pressed.
template <typename Table, typename Holds>
void showChosen(const QWidget &form, const Table &table, Holds holds)
{
    for (const auto &row : table)
        namedButton(form, row.button)->setChecked(holds(row));
}

} // namespace

void TForm1::FormCreate()
{
    random.seedFromClock();

    services.screenMode.saveScreenMode();
    // On a high-density screen the window at its scale would not fit the
    // lab's size: the pupil is better served by the screen as it is.
    const QSize labScreen(kLabScreenWidth, kLabScreenHeight);
    if (ScreenFit::fitsScreenOf(*this, labScreen)
        && services.screenMode.switchScreenMode(kLabScreenWidth, kLabScreenHeight))
        awaitScreenSize(*this, labScreen);

    showPage(P1);
    Lbl_prov->clear();
    showFrequency();
    Lbl_lev->setText(QString::number(selection.lev));
    showChosenButtons();
    // Qt paints every widget double-buffered, the bench included.
}

void TForm1::FormDestroy()
{
    // The tone has stopped before the display changes back.
    stopAudioThread();
    services.screenMode.restoreScreenMode();
}

void TForm1::stopAudioThread()
{
    service_thread.reset();
}

namespace {

// Names the Debian packages, since a pupil's PC may have none of them.
QString calculatorMissingText()
{
    QStringList packages;
    for (const platform::CalculatorProgram &calculator : platform::kLinuxCalculators)
        packages << QString::fromLatin1(calculator.package);
    return TForm1::tr("Калькулятор не найден. Установите один из пакетов: %1.").arg(packages.join(QStringLiteral(", ")));
}

} // namespace

void TForm1::Button3Click()
{
    // A calculator that is there but fails to start is not the pupil's to mend.
    if (services.calculator.start() != platform::CalculatorStart::NotInstalled)
        return;
    QMessageBox box(QMessageBox::NoIcon, labTitle(), calculatorMissingText(),
                    QMessageBox::Ok, this);
    box.exec();
}

void TForm1::Button5Click()
{
    window()->close();
}

void TForm1::showAudioDeviceError()
{
    QMessageBox box(QMessageBox::NoIcon, labTitle(),
                    tr("Ошибка аудиоустройства"), QMessageBox::Ok, this);
    box.exec();
}

void TForm1::Button8Click()
{
    if (selection.gen_on == 0) {
        selection.gen_on = 1;
        Button8->setText(tr("выкл"));
        const tone::DeviceCheck device = sound.checkDevice();
        if (device == tone::DeviceCheck::Missing) {
            // The switch stays on, silent; the next click turns it off.
            showAudioDeviceError();
            return;
        }
        channelSettings.setBothFrequencies(selection.ton);
        playSelection();
        // Ends a previous thread that may still be stopping before the
        // running times are reset for the new one.
        if (device == tone::DeviceCheck::NoThread
            || !tone::startServiceThread(service_thread, channelSettings, sound.makeDevice)) {
            // Nothing can play: the generator stays off, the lab goes on.
            selection.gen_on = 0;
            Button8->setText(tr("вкл"));
            showAudioDeviceError();
            return;
        }
        urov();
        Graf();
    } else {
        selection.gen_on = 0;
        urov();
        Button8->setText(tr("вкл"));
        if (service_thread)
            service_thread->Terminate();
        Graf();
    }
}

void TForm1::selectFrequency(const lab::FrequencyRow &row)
{
    selection.ton = row.ton;
    forgetBenchMessages();
    showFrequency();
    showChosenButtons();
    showTries();
    channelSettings.setBothFrequencies(row.ton);
    selection.lambda_cm = row.lambda_cm;
    // In the physical model the new wavelength moves the maxima under the microphone.
    if (selection.teacher.soundModel == lab::SoundModel::Physical) {
        playSelection();
        if (selection.gen_on == 1)
            urov();
    }
    if (selection.gen_on == 1)
        Graf();
}

void TForm1::selectLevel(const lab::LevelRow &row)
{
    selection.lev = row.lev;
    showChosenButtons();
    Lbl_lev->setText(QString::number(row.lev));
    playSelection();
    urov();
}

void TForm1::showChosenButtons()
{
    // The button that plays the frequency, also when the deal has moved it.
    showChosen(*this, frequencyButtons, [this](const lab::FrequencyRow &row) { return row.ton == selection.ton; });
    showChosen(*this, lab::kLevelTable, [this](const lab::LevelRow &row) { return row.lev == selection.lev; });
}

void TForm1::playAmplitude(int32_t amplitude)
{
    playedAmplitude = amplitude;
    channelSettings.setBothAmplitudes(amplitude);
}

void TForm1::Button12Click() { selectFrequency(rowOf(frequencyButtons, "Button12")); }
void TForm1::Button11Click() { selectFrequency(rowOf(frequencyButtons, "Button11")); }
void TForm1::Button13Click() { selectFrequency(rowOf(frequencyButtons, "Button13")); }
void TForm1::Button14Click() { selectFrequency(rowOf(frequencyButtons, "Button14")); }

void TForm1::Button9Click() { selectLevel(rowOf(lab::kLevelTable, "Button9")); }
void TForm1::Button10Click() { selectLevel(rowOf(lab::kLevelTable, "Button10")); }
void TForm1::Button15Click() { selectLevel(rowOf(lab::kLevelTable, "Button15")); }
void TForm1::Button16Click() { selectLevel(rowOf(lab::kLevelTable, "Button16")); }
