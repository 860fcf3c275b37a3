// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowMapWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

namespace {

// A window may be gone by the time its owner is asked for; Xlib's default
// handler would end the program on that error.
int ignoreError(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

WindowMapWatch::WindowMapWatch(const std::string &displayName)
    : display_(XOpenDisplay(displayName.c_str()))
{
    if (!display_)
        return;
    // Xlib keeps one error handler for the whole process, so this one covers other display
    // connections too and outlives this object.
    XSetErrorHandler(ignoreError);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The selection is in force from here on: nothing mapped later is missed.
    XSync(display_, False);
}

WindowMapWatch::~WindowMapWatch()
{
    if (display_)
        XCloseDisplay(display_);
}

// Events are taken off the queue as they are read, so a map passed over here cannot be found by a
// later call for another pid.
std::optional<WindowMapWatch::Clock::time_point> WindowMapWatch::waitForMapOf(pid_t pid,
                                                                          std::chrono::milliseconds limit)
{
    if (!display_)
        return std::nullopt;
    const auto deadline = Clock::now() + limit;
    for (;;) {
        // The queue is emptied before sleeping: poll sees only the socket, not the events Xlib has
        // already read from it.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            // Taken before ownerOf, whose round trip to the server would otherwise be counted in.
            const auto seen = Clock::now();
            if (event.type == MapNotify && ownerOf(event.xmap.window) == pid)
                return seen;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Stopping here also keeps a negative timeout, which means no limit, from reaching poll.
        if (left.count() <= 0)
            return std::nullopt;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
}

std::optional<pid_t> WindowMapWatch::ownerOf(unsigned long window) const
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type,
                                          &format, &count, &after, &data);
    std::optional<pid_t> owner;
    // Xlib hands format 32 data over as longs, 8 bytes each on 64-bit Linux, hence the cast. A
    // window without the property gives format 0 and so no owner.
    if (status == Success && data && format == 32 && count == 1)
        owner = static_cast<pid_t>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return owner;
}
