// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Children the lab starts and never waits for (its watchdog, a calculator)
// are reaped as they end, so none stays a zombie for the lab's whole life.
// A SIGCHLD handler reaps only the children adopted here, so a wait of
// anyone else's is left alone.

#include <sys/types.h>

namespace platform::childReaper {

// Reaps the child once it ends and then writes `endNotice` (a whole line,
// kept by the caller for the program's life), if given, on stderr. False
// when too many children wait already: that one is left as it is. Call it
// from one thread.
bool adopt(pid_t child, const char *endNotice = nullptr);

} // namespace platform::childReaper
