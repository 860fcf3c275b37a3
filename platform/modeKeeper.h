// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the display mode of start-up safe however the program ends. Two
// guards, each for what the other cannot cover:
//  - a watchdog process, which notices the program's end (the end of a
//    socket it shares with it) and, unless the program put the mode back
//    itself, does so over its own X connection: a crash, an abort, SIGKILL;
//  - a record in the runtime folder (runtimeFiles.h), which a later start on
//    the same display finds when the watchdog itself was killed too.
// A watchdog that ends before the lab is reaped, and that is said once on
// stderr.
//
//   modeKeeper::start();               // first thing in main, one thread yet
//   modeKeeper::recordUnder(key);      // once the display is known (oneLab.h)
//   modeKeeper::keep(original);        // before the switch
//   modeKeeper::release();             // after the restore

#include "displayMode.h"

#include <optional>
#include <string>

namespace platform::modeKeeper {

// Starts the watchdog. Call it while the program has one thread only, before
// anything else; without it keep and release do nothing and no record is
// read or written.
void start();

// Names this display's record after its key; without a key no record is
// read or written. The watchdog puts the mode back only while the X server
// still carries that key.
void recordUnder(const std::string &displayKey);

// The mode an earlier run on this display recorded and never put back, and
// forgets it. Only one lab runs per display (oneLab.h), so its owner has gone.
std::optional<VideoMode> takeLeftBehind();

// The mode to put back should the program end without doing so.
void keep(VideoMode original);

// The mode is back: nothing more to put back.
void release();

// Has the watchdog put the kept mode back now, waiting a second at most for
// it; for a program that cannot do so itself. Async-signal-safe.
void restoreNow();

} // namespace platform::modeKeeper
