// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down of the window, and the generator's buttons and
// screens, which the generator's sound and displays carry out.

#include "calculator.h"
#include "controls/formControls.h"
#include "form/namedControls.h"
#include "labState.h"
#include "controls/labTitle.h"
#include "form/mainUnit.h"
#include "controls/pictureBox.h"
#include "controls/screenFit.h"
#include "generator/generatorDisplays.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr uint16_t kLabScreenWidth = 1024;
constexpr uint16_t kLabScreenHeight = 768;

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
    const QSize labMode(kLabScreenWidth, kLabScreenHeight);
    if (ScreenFit::fitsScreenOf(*this, labMode)
        && services.screenMode.switchScreenMode(kLabScreenWidth, kLabScreenHeight)) {
        // Qt hears of the new mode through the event loop; the window need
        // not wait for it to be placed on the screen that mode makes.
        const QSizeF logical = QSizeF(labMode) / screen()->devicePixelRatio();
        labScreen = QRect(screen()->geometry().topLeft(), logical.toSize());
    }

    showPage(P1);
    showLevel(QString::number(benchState.selection().lev));
    // Qt paints every widget double-buffered, the bench included.
}

QRect TForm1::screenArea() const
{
    return labScreen.value_or(screen()->availableGeometry());
}

void TForm1::FormDestroy()
{
    // The tone has stopped before the display changes back.
    stopAudioThread();
    services.screenMode.restoreScreenMode();
}

void TForm1::stopAudioThread()
{
    generatorSound.stop();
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
    if (!benchState.generatorOn()) {
        benchState.setGeneratorOn(true);
        Button8->setText(tr("выкл"));
        const tone::DeviceCheck device = generatorSound.checkDevice();
        if (device == tone::DeviceCheck::Missing) {
            // The switch stays on, silent; the next click turns it off.
            showAudioDeviceError();
            return;
        }
        generatorSound.setFrequency(benchState.selection().ton);
        playSelection();
        if (!generatorSound.start(device)) {
            // Nothing can play: the generator stays off, the lab goes on.
            benchState.setGeneratorOn(false);
            Button8->setText(tr("вкл"));
            showAudioDeviceError();
            return;
        }
        urov();
        Graf();
    } else {
        benchState.setGeneratorOn(false);
        urov();
        Button8->setText(tr("вкл"));
        generatorSound.terminate();
        Graf();
    }
}

void TForm1::selectFrequency(const lab::FrequencyRow &row)
{
    benchState.chooseFrequency(row.ton, row.lambda_cm);
    forgetBenchMessages();
    showFrequency();
    showChosenButtons();
    showTries();
    generatorSound.setFrequency(row.ton);
    // In the physical model the new wavelength moves the maxima under the microphone.
    if (benchState.teacher().soundModel == lab::SoundModel::Physical) {
        playSelection();
        if (benchState.generatorOn())
            urov();
    }
    if (benchState.generatorOn())
        Graf();
}

void TForm1::selectLevel(const lab::LevelRow &row)
{
    benchState.chooseLevel(row.lev);
    showChosenButtons();
    showLevel(QString::number(row.lev));
    playSelection();
    urov();
}

void TForm1::showChosenButtons()
{
    if (!P3)
        return;
    // The button that plays the frequency, also when the deal has moved it.
    showChosen(*this, benchState.frequencyButtons(), [this](const lab::FrequencyRow &row) { return row.ton == benchState.selection().ton; });
    showChosen(*this, lab::kLevelTable, [this](const lab::LevelRow &row) { return row.lev == benchState.selection().lev; });
}

void TForm1::playAmplitude()
{
    generatorSound.setAmplitude(benchState.playedAmplitude());
}

void TForm1::Graf()
{
    drawTrace(Img_graf->picture(), benchState.generatorOn(), benchState.selection().ton);
    Img_graf->update();
}

void TForm1::urov()
{
    // Drawn off screen and shown in whole; only the rows of bars change from
    // one move to the next, so only those are repainted.
    Img_ur->showPicture(drawMeter(Img_ur->picture().size(), benchState.generatorOn(), benchState.playedAmplitude(), random));
}

void TForm1::Button12Click() { selectFrequency(rowOf(benchState.frequencyButtons(), "Button12")); }
void TForm1::Button11Click() { selectFrequency(rowOf(benchState.frequencyButtons(), "Button11")); }
void TForm1::Button13Click() { selectFrequency(rowOf(benchState.frequencyButtons(), "Button13")); }
void TForm1::Button14Click() { selectFrequency(rowOf(benchState.frequencyButtons(), "Button14")); }

void TForm1::Button9Click() { selectLevel(rowOf(lab::kLevelTable, "Button9")); }
void TForm1::Button10Click() { selectLevel(rowOf(lab::kLevelTable, "Button10")); }
void TForm1::Button15Click() { selectLevel(rowOf(lab::kLevelTable, "Button15")); }
void TForm1::Button16Click() { selectLevel(rowOf(lab::kLevelTable, "Button16")); }
