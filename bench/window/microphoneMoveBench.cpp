// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one microphone move with the generator on: the maximum test,
// the level meter, the rays and the repaint of the window they cause, on the
// offscreen platform (target: under 1 ms). The counter "paints" is the number of times the bench
// was repainted per move, to show the repaint is part of what is timed.

#include "controls/microphoneProbe.h"
#include "form/mainUnit.h"
#include "labDriver.h"
#include "systemServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void send(QWidget *target, QEvent::Type type, QPointF global)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void MicrophoneMove(benchmark::State &state)
{
    // No sound device: the audio thread the switch starts ends at once.
    platform::SystemServices system; // offscreen: the display is left alone
    QTemporaryDir scratch;
    TForm1 form(SoundOutput{[] { return tone::DeviceCheck::Available; }, [] { return std::unique_ptr<tone::SoundDevice>(); }},
                system.services(), {}, {scratch.filePath("reports"), scratch.filePath("journal.json")});
    form.show();
    form.Button2Click();
    if (state.range(0) == 1)
        form.Button8Click();
    QApplication::processEvents();

    const LabDriver driver(form);
    QWidget *microphone = &driver.microphone();
    QWidget *bench = microphone->parentWidget();
    PaintCounter counter;
    driver.control("BenchRays", bench)->installEventFilter(&counter);

    const auto onBench = [bench](int x) { return bench->mapToGlobal(QPointF(x, 380)); };

    send(microphone, QEvent::MouseButtonPress, onBench(130));

    int x = 130, step = 7;
    for (auto _ : state) {
        // Back and forth along the whole rail.
        if (x + step > 830 || x + step < 130)
            step = -step;
        x += step;
        send(microphone, QEvent::MouseMove, onBench(x));
        QApplication::processEvents();
    }
    send(microphone, QEvent::MouseButtonRelease, onBench(x));
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

// With the generator off only the picture moves, for comparison.
BENCHMARK(MicrophoneMove)->Unit(benchmark::kMicrosecond)->ArgName("generator")->Arg(1)->Arg(0);

} // namespace
