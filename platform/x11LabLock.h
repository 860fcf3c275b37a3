// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One lab per X server, however DISPLAY names it (":1", "unix:1"): the lab
// owns a selection named for it on the server, as window and session
// managers do, through a connection it holds for its whole life and lends
// to the display mode. The server lets go of the selection when that
// connection ends, a crash included.
//
// The server also carries a key of its own, a random name kept on its root
// window, which names the lab's files for that server (runtimeFiles.h): a
// record left for one server is never applied on another, nor on the same
// display number after the server was restarted.

#include "x11Connection.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// The window class the lab's windows carry (WM_CLASS), the application's name.
inline constexpr const char *kLabWindowClass = "interference";

class X11LabLock {
public:
    // Connects to $DISPLAY and takes the selection if no lab holds it;
    // empty when the display does not answer.
    static std::unique_ptr<X11LabLock> open();
    X11LabLock(const X11LabLock &) = delete;
    X11LabLock &operator=(const X11LabLock &) = delete;

    // Whether this start holds the selection; false: another lab does.
    bool held() const { return held_; }
    // "x11-" and the server's key.
    const std::string &displayKey() const { return key_; }
    // The lock's connection to $DISPLAY, for others to share.
    const X11Connection &connection() const { return connection_; }

    // Names this lab's window on the selection, for a later start to raise.
    void publishWindow(uint64_t window);

    enum class Raise { Raised, NoWindow, NotTheLabs };
    // Maps and raises the running lab's window and asks the window manager
    // to activate it, only if it is a window of the lab's class and of the
    // process that holds the selection.
    Raise raiseRunningWindow();

private:
    X11LabLock(X11Connection connection, unsigned long selection);

    // The selection goes with it, once its last holder lets go.
    X11Connection connection_;
    _XDisplay *display_;
    unsigned long selection_;
    unsigned long ownWindow_ = 0;
    bool held_ = false;
    std::string key_;
};

// The key of the server $DISPLAY reaches now, as displayKey() names it;
// empty when it does not answer or no lab has given it a key. Nothing is
// changed on the server.
std::string currentX11DisplayKey();

} // namespace platform
