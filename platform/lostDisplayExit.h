// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the X server goes away, Qt ends the program with exit(1) from inside
// the event loop (also from Xlib's I/O error handler, which it installs for
// every connection, ours included). Nothing on main's stack is destroyed
// then, the window included, but static objects are: the audio thread would
// still play while they go. The X connection the display mode shares with
// the single-lab lock lives on main's stack with them, so it is left alone
// and no request goes to the dead server, whose I/O error would call exit()
// a second time.
//
// While a LostDisplayExit lives, such an exit first runs its clean-up (stop
// the tone), so the program ends once, with Qt's status.

#include <functional>

namespace platform {

class LostDisplayExit {
public:
    explicit LostDisplayExit(std::function<void()> cleanUp);
    ~LostDisplayExit();
    LostDisplayExit(const LostDisplayExit &) = delete;
    LostDisplayExit &operator=(const LostDisplayExit &) = delete;

private:
    std::function<void()> cleanUp_;
};

} // namespace platform
