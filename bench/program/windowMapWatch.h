// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches an X display for the moment a program's first top-level window is
// mapped. The X server reports every map of a child of the root window to a
// client that selected SubstructureNotify on the root, so the time is taken
// from the server's own notice rather than from polling for the window.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

struct _XDisplay;

class WindowMapWatch
{
public:
    using Clock = std::chrono::steady_clock;

    // Starts watching at once; connected() tells whether the display answered.
    explicit WindowMapWatch(const std::string &displayName);
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch &) = delete;
    WindowMapWatch &operator=(const WindowMapWatch &) = delete;

    bool connected() const { return display_ != nullptr; }

    // When a window whose _NET_WM_PID is pid was mapped, waiting up to
    // limit; maps by other programs are passed over.
    std::optional<Clock::time_point> waitForMapOf(pid_t pid, std::chrono::milliseconds limit);

private:
    std::optional<pid_t> ownerOf(unsigned long window) const;

    _XDisplay *display_ = nullptr;
    unsigned long pidAtom_ = 0;
};
