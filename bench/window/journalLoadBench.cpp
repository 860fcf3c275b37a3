// SPDX-License-Identifier: GPL-3.0-or-later
// A large journal on the offscreen platform. Its load alone and the lab's
// start with it, to the window's first paint and to the journal page
// painted (target: the first paint at most 1 s with 100,000 records); and
// the pupil's name typed with 100,000 records kept, key by key at a quick
// typist's pace: what each key costs the window (target: never more than
// one whole save, which is printed beside it) and how long after the last
// key the name is on disk (target: at most 1 s).

#include "journal/journalStore.h"
#include "journalFixtures.h"
#include "form/mainUnit.h"
#include "labDriver.h"
#include "systemServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct LabWithJournal {
    explicit LabWithJournal(int records)
    {
        JournalStore(folders.journalFile).save(journaltest::bigJournal('A', records));
    }
    std::unique_ptr<TForm1> start()
    {
        return std::make_unique<TForm1>(
            SoundOutput{[] { return tone::DeviceCheck::Available; }, [] { return std::unique_ptr<tone::SoundDevice>(); }},
            system.services(), LabSettings{}, folders);
    }

    QTemporaryDir scratch;
    JournalFolders folders{scratch.filePath("reports"), scratch.filePath("journal.json")};
    platform::SystemServices system; // offscreen: the display is left alone
};

void JournalLoad(benchmark::State &state)
{
    LabWithJournal lab(int(state.range(0)));
    for (auto _ : state) {
        const JournalStore::Loaded loaded = JournalStore(lab.folders.journalFile).load();
        if (loaded.setAside)
            state.SkipWithError(loaded.reason.toStdString().c_str());
        benchmark::DoNotOptimize(loaded.contents.records.data());
    }
}
BENCHMARK(JournalLoad)->Unit(benchmark::kMillisecond)->ArgName("records")->Arg(10'000)->Arg(100'000);

// Manual time: from the start of the window to its first paint; the
// journal page's paint after it is a counter.
void StartToFirstPaint(benchmark::State &state)
{
    LabWithJournal lab(int(state.range(0)));
    double pageMs = 0;
    for (auto _ : state) {
        const auto started = Clock::now();
        std::unique_ptr<TForm1> form = lab.start();
        form->show();
        form->repaint();
        state.SetIterationTime(millisecondsSince(started) / 1000);
        const auto page = Clock::now();
        form->ButtonJournalClick();
        form->labJournal().page()->repaint();
        pageMs = millisecondsSince(page);
        form.reset();
        QApplication::processEvents();
    }
    state.counters["journal page ms"] = pageMs;
}
BENCHMARK(StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->ArgName("records")->Arg(10'000)->Arg(100'000);

// One whole save, as the saving thread makes it: the journal copied and written.
void WholeSave(benchmark::State &state)
{
    LabWithJournal lab(int(state.range(0)));
    const lab::JournalContents journal = JournalStore(lab.folders.journalFile).load().contents;
    JournalStore store(lab.folders.journalFile);
    for (auto _ : state) {
        const lab::JournalContents copy = journal;
        if (!store.save(copy))
            state.SkipWithError(store.lastError().toStdString().c_str());
    }
}
BENCHMARK(WholeSave)->Unit(benchmark::kMillisecond)->ArgName("records")->Arg(100'000);

// Manual time: the dearest key of a name typed at one key per 80 ms; the
// mean key and the time from the last key to the name on disk are counters.
void TypedKey(benchmark::State &state)
{
    LabWithJournal lab(int(state.range(0)));
    std::unique_ptr<TForm1> form = lab.start();
    form->show();
    form->ButtonJournalClick();
    QApplication::processEvents();
    auto *pupil = LabDriver(*form).control<QLineEdit>("Ed_pupil");
    const QString name = QStringLiteral("Иванова Мария Петровна");
    double dearest = 0, total = 0, lastToDisk = 0;
    int keys = 0;
    for (auto _ : state) {
        pupil->clear();
        dearest = 0;
        for (const QChar character : name) {
            // The pause before each key but the first, with the window's events handled.
            QElapsedTimer pause;
            pause.start();
            while (keys % name.size() != 0 && pause.elapsed() < 80)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            const auto pressed = Clock::now();
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(pupil, &key);
            const double cost = millisecondsSince(pressed);
            dearest = std::max(dearest, cost);
            total += cost;
            ++keys;
        }
        const auto last = Clock::now();
        form->labJournal().waitUntilSaved();
        lastToDisk = millisecondsSince(last);
        state.SetIterationTime(dearest / 1000);
    }
    if (JournalStore(lab.folders.journalFile).load().contents.pupil != name.toStdString())
        state.SkipWithError("the name is not on disk");
    state.counters["mean key ms"] = total / std::max(keys, 1);
    state.counters["last key to disk ms"] = lastToDisk;
}
BENCHMARK(TypedKey)->UseManualTime()->Unit(benchmark::kMillisecond)->ArgName("records")->Arg(100'000)->Iterations(3);

} // namespace
