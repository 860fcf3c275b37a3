// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's costs on the offscreen platform: one "Записать" with 1,000
// records already kept (the record, its save handed to the saving thread,
// which writes meanwhile, and the journal page redrawn; target: at most
// 16 ms), that save alone, and the PDF report of 100 records (target: at
// most 1 s).

#include "journal/journal.h"
#include "journalFixtures.h"
#include "journal/journalReport.h"
#include "journal/journalStore.h"
#include "form/mainUnit.h"
#include "labDriver.h"
#include "systemServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

void RecordWithAThousandKept(benchmark::State &state)
{
    QTemporaryDir scratch;
    const JournalFolders folders{scratch.filePath("reports"), scratch.filePath("journal.json")};
    JournalStore(folders.journalFile).save(journaltest::bigJournal('A', int(state.range(0))));
    platform::SystemServices system; // offscreen: the display is left alone
    TForm1 form(SoundOutput{[] { return tone::DeviceCheck::Available; }, [] { return std::unique_ptr<tone::SoundDevice>(); }},
                system.services(), {}, folders);
    form.show();
    form.Button2Click();
    form.Button8Click();
    QApplication::processEvents();
    auto *record = LabDriver(form).control<QPushButton>("ButtonRecord");
    QWidget *page = form.labJournal().page();

    for (auto _ : state) {
        record->click();
        form.ButtonJournalClick();
        page->repaint();
        state.PauseTiming();
        form.Button2Click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["records"] = double(form.labJournal().journal().rowCount());
}
BENCHMARK(RecordWithAThousandKept)->Unit(benchmark::kMillisecond)->ArgName("kept")->Arg(1000);

// What the saving thread spends on one save of that journal, disk included.
void SaveOnItsThread(benchmark::State &state)
{
    QTemporaryDir scratch;
    JournalStore store(scratch.filePath("journal.json"));
    const lab::JournalContents journal = journaltest::bigJournal('A', int(state.range(0)));
    for (auto _ : state) {
        if (!store.save(journal)) {
            state.SkipWithError(store.lastError().toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(SaveOnItsThread)->Unit(benchmark::kMillisecond)->ArgName("kept")->Arg(1000);

void ReportPdf(benchmark::State &state)
{
    Journal journal;
    journal.replace(journaltest::bigJournal('A', int(state.range(0))));
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = reportPdf(journal, QDate(2026, 12, 24)).size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(ReportPdf)->Unit(benchmark::kMillisecond)->ArgName("records")->Arg(100);

} // namespace
