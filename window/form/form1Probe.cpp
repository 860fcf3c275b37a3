// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone on its rail: dragged left and right with the mouse or the
// keys, and while the generator is on, joined to both loudspeakers by red
// rays, with the maximum test and the level meter redone at every move.

#include "controls/benchRays.h"
#include "form/mainUnit.h"
#include "controls/microphoneProbe.h"
#include "controls/pictureBox.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace lab::bench;

QLine leftRay(int x)
{
    return QLine(kLeftSourceX, kSourceY, x, kMicrophoneY);
}

QLine rightRay(int x)
{
    return QLine(kRightSourceX, kSourceY, x, kMicrophoneY);
}

} // namespace

void TForm1::Img_polzMouseDown(QPoint position)
{
    drag.dragging = 1;
    drag.press_x = position.x();
    if (!benchState.generatorOn())
        return;
    // The rays have a layer of their own that always draws in not-xor mode,
    // so no pen mode of the bench needs saving. A drag whose release never
    // came (the page changed under it) must not leave its rays behind.
    rays->clear();
    drag.ray_x = drag.prev_ray_x = benchState.place() + kMicrophoneTopCentre;
    rays->drawLine(leftRay(drag.prev_ray_x));
    rays->drawLine(rightRay(drag.prev_ray_x));
}

void TForm1::Img_polzMouseMove(QPoint position)
{
    if (drag.dragging != 1)
        return;
    const int left = benchState.place();
    placeMicrophone(left + position.x() - drag.press_x);
    const int newLeft = benchState.place();
    if (newLeft != left)
        forgetBenchMessages();
    if (!benchState.generatorOn())
        return;

    // Drawing the shown rays again takes them away; the new ones go to where
    // the microphone stood at the previous move, so they trail it by one.
    rays->drawLine(leftRay(drag.prev_ray_x));
    rays->drawLine(leftRay(drag.ray_x));
    rays->drawLine(rightRay(drag.prev_ray_x));
    rays->drawLine(rightRay(drag.ray_x));
    drag.prev_ray_x = drag.ray_x;
    drag.ray_x = newLeft + kMicrophoneTopCentre;

    reson(newLeft);
    urov();
}

void TForm1::Img_polzMouseUp(QPoint)
{
    drag.dragging = 0;
    // Leaves the bench clean, even where the generator was switched on or
    // off during the drag and the rays shown are not the ones last drawn.
    rays->clear();
}

// A key is a drag in small: its first press takes hold where the mouse would,
// at the top centre, each press (the key's repeats too) is the mouse move that
// brings the microphone to the key's place, and the release lets go. So the
// keys move, draw the rays and sound exactly as a drag to the same places.
void TForm1::Img_polzKeyDown(int left)
{
    if (drag.dragging != 1)
        Img_polzMouseDown(QPoint(kMicrophoneTopCentre, 0));
    Img_polzMouseMove(QPoint(left - benchState.place() + drag.press_x, 0));
}

void TForm1::Img_polzKeyUp()
{
    Img_polzMouseUp(QPoint(kMicrophoneTopCentre, 0));
}

void TForm1::placeMicrophone(int left)
{
    benchState.moveMicrophone(left);
    Img_polz->move(benchState.place(), Img_polz->y());
}

void TForm1::reson(int microphoneLeft)
{
    placeMicrophone(microphoneLeft);
    const lab::BenchReading reading = benchState.test();
    playAmplitude();
    if (benchState.generatorOn())
        journal->noteHeard(benchState.selection(), reading);
    const lab::InterferenceTexts texts = lab::interferenceTexts(reading);
    Ed_a->setText(QString::fromStdString(texts.pathLeft));
    Ed_b->setText(QString::fromStdString(texts.pathRight));
    Ed_v->setText(QString::fromStdString(texts.order));
    showLevel(QString::fromStdString(texts.level));
    Img_polz->noteFinding(reading.maximum ? tr("Максимум, номер %1").arg(reading.order) : QString());
}
