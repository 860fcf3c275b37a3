// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One lab per display. The first start holds a lock in the runtime folder
// (runtimeFiles.h) for as long as it runs and writes its window's X id into
// it; a second start on the same display finds the lock held, brings that
// window to the front and ends, leaving the display mode alone.

#include <cstdint>

namespace platform {

class OneLab {
public:
    // Takes the lock if no other lab holds it. Without a runtime folder
    // there is no lock to take, and every start runs.
    OneLab();
    ~OneLab();
    OneLab(const OneLab &) = delete;
    OneLab &operator=(const OneLab &) = delete;

    // Whether another lab runs on this display.
    bool anotherRuns() const { return anotherRuns_; }

    // Writes this lab's window into the lock, for a later start to raise.
    void publishWindow(uint64_t x11Window);

    // Maps and raises the running lab's window and asks the window manager
    // to activate it; false when there is none to raise (not yet shown, or
    // not on X11).
    bool raiseRunningWindow() const;

private:
    int lock_ = -1;
    bool anotherRuns_ = false;
};

} // namespace platform
