// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder with 1,000 hand-ins, on a local folder and on the Samba
// test share through FUSE when it runs: one hand-in (the journal and its
// PDF written as new files; the PDF is painted beforehand, untimed), the
// folder read and marked, and the teacher's view from its start to the
// table shown (target: at most 2 s for 1,000 hand-ins).

#include "classroom/classFolder.h"
#include "classroom/classTable.h"
#include "classroom/classView.h"
#include "journal/handIn.h"
#include "journal/journal.h"
#include "journalFixtures.h"
#include "realService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int kHandIns = 1000;

// Pupil n of the class, with maxima at 400 Hz and a few records of their own.
lab::JournalContents pupil(int n)
{
    lab::JournalContents journal;
    journal.pupil = "Ученик " + std::to_string(n);
    journal.schoolClass = "9 Б";
    for (int order = 1; order <= 3 + n % 5; ++order)
        journal.records.push_back(journaltest::recordAt(300, 83 * order, order));
    return journal;
}

// A folder of its own per place, kept for the whole run: the hand-ins of the
// first benchmark are what the others read.
QString classFolder(bool share)
{
    static std::map<bool, std::unique_ptr<QTemporaryDir>> folders;
    auto &folder = folders[share];
    if (!folder) {
        const QString base = share ? QString::fromStdString(testsupport::serviceVariable("INTERFERENCE_TEST_SHARE"))
                                   : QDir::tempPath();
        if (base.isEmpty())
            return {};
        folder = std::make_unique<QTemporaryDir>(QDir(base).filePath("class-bench-XXXXXX"));
    }
    return folder->path();
}

HandInFiles pupilFiles(const QString &folder, int n)
{
    Journal journal;
    journal.replace(pupil(n));
    return handInFiles(journal, {folder, QStringLiteral("pc-%1").arg(n % 30), QDateTime::currentDateTime()});
}

int handedIn(const QString &folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files).size());
}

void fill(const QString &folder)
{
    for (int n = handedIn(folder); n < kHandIns; ++n)
        handIn(pupilFiles(folder, n));
}

void HandIn(benchmark::State &state)
{
    const QString folder = classFolder(state.range(0));
    if (folder.isEmpty()) {
        state.SkipWithError("the Samba test share is not running");
        return;
    }
    int n = handedIn(folder);
    for (auto _ : state) {
        state.PauseTiming();
        const HandInFiles files = pupilFiles(folder, n++);
        state.ResumeTiming();
        if (!handIn(files).ok)
            state.SkipWithError("a hand-in failed");
    }
    state.counters["handedIn"] = handedIn(folder);
}
BENCHMARK(HandIn)->ArgName("share")->Arg(0)->Arg(1)->Iterations(kHandIns)->Unit(benchmark::kMillisecond);

void ReadClassFolder(benchmark::State &state)
{
    const QString folder = classFolder(state.range(0));
    if (folder.isEmpty()) {
        state.SkipWithError("the Samba test share is not running");
        return;
    }
    fill(folder);
    size_t pupils = 0;
    for (auto _ : state)
        pupils = readClassFolder(folder, {}).latest.size();
    state.counters["pupils"] = double(pupils);
}
BENCHMARK(ReadClassFolder)->ArgName("share")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void ClassViewShown(benchmark::State &state)
{
    const QString folder = classFolder(state.range(0));
    if (folder.isEmpty()) {
        state.SkipWithError("the Samba test share is not running");
        return;
    }
    fill(folder);
    int rows = 0;
    for (auto _ : state) {
        ClassView view(folder, {});
        QEventLoop wait;
        QObject::connect(&view, &ClassView::loaded, &wait, &QEventLoop::quit);
        view.show();
        wait.exec();
        view.repaint();
        rows = view.table().rowCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(ClassViewShown)->ArgName("share")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
