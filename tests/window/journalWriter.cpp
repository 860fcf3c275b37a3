// SPDX-License-Identifier: GPL-3.0-or-later
// Saves two journals into FILE in turn, for ever, saying "ready" once the
// first is on disk: the store test kills it in the middle of a save.
//
//   journalWriter FILE

#include "journalFixtures.h"
#include "journal/journalStore.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    JournalStore store(QString::fromLocal8Bit(argv[1]));
    const lab::JournalContents journals[] = {journaltest::bigJournal('A'), journaltest::bigJournal('B')};
    if (!store.save(journals[0]))
        return 1;
    std::puts("ready");
    std::fflush(stdout);
    for (unsigned n = 1;; ++n) {
        if (!store.save(journals[n % 2]))
            return 1;
    }
}
