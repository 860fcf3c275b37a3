// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One lab per display. On X11 the first start owns a selection on the X
// server (x11LabLock.h); on Wayland alone it holds a lock file in the
// runtime folder (runtimeFiles.h). Either lasts as long as the lab runs. A
// second start finds it held, brings the running lab's window to the front
// and ends, leaving the display mode alone. A start that can get no lock
// says why in one line on stderr, and runs.

#include "x11Connection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class X11LabLock;

class OneLab {
public:
    OneLab();
    ~OneLab();
    OneLab(const OneLab &) = delete;
    OneLab &operator=(const OneLab &) = delete;

    // Whether another lab runs on this display.
    bool anotherRuns() const { return anotherRuns_; }
    // Names the display's files: on X11 after its server, not after the
    // text of DISPLAY; empty when the display is not known.
    const std::string &displayKey() const { return key_; }
    // The lock's connection to the X display, for the display mode to
    // share; empty when the lock is not on X11.
    X11Connection x11Connection() const;

    // Names this lab's window on the lock, for a later start to raise.
    void publishWindow(uint64_t x11Window);

    // Maps and raises the running lab's window and asks the window manager
    // to activate it; false when there is none of the lab's to raise (not
    // yet shown, or not on X11), which is said on stderr.
    bool raiseRunningWindow() const;

private:
    std::unique_ptr<X11LabLock> x11_;
    int lockFile_ = -1;
    bool anotherRuns_ = false;
    std::string key_;
};

} // namespace platform
