// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the display mode of start-up safe however the program ends. Two
// guards, each for what the other cannot cover:
//  - a watchdog process, which notices the program's end (the end of a
//    socket it shares with it) and, unless the program put the mode back
//    itself, does so over its own X connection: a crash, an abort, SIGKILL;
//  - a record in the runtime folder (runtimeFiles.h), which a later start on
//    the same display finds when the watchdog itself was killed too.
//
//   modeKeeper::start();          // first thing in main, one thread yet
//   modeKeeper::keep(original);   // before the switch
//   modeKeeper::release();        // after the restore

#include "displayMode.h"

#include <optional>

namespace platform::modeKeeper {

// Starts the watchdog. Call it while the program has one thread only, before
// anything else; without it keep and release do nothing and no record is
// read or written.
void start();

// The mode an earlier run on this display recorded and never put back, and
// forgets it. Only one lab runs per display (oneLab.h), so its owner has gone.
std::optional<VideoMode> takeLeftBehind();

// The mode to put back should the program end without doing so.
void keep(VideoMode original);

// The mode is back: nothing more to put back.
void release();

} // namespace platform::modeKeeper
