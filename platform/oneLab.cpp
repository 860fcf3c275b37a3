// SPDX-License-Identifier: GPL-3.0-or-later
#include "oneLab.h"

#include "runtimeFiles.h"

#include <X11/Xlib.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

std::string lockPath()
{
    return displayFile("lock");
}

int ignoreXError(Display *, XErrorEvent *)
{
    return 0; // a window that has gone meanwhile: nothing to raise
}

} // namespace

OneLab::OneLab()
{
    const std::string path = lockPath();
    if (path.empty())
        return;
    // Not inherited: a calculator started from the lab must not hold it.
    lock_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ == -1)
        return;
    int locked = -1;
    while ((locked = ::flock(lock_, LOCK_EX | LOCK_NB)) == -1 && errno == EINTR) {
    }
    if (locked == 0) {
        // A window id left by an earlier lab names no window of ours.
        [[maybe_unused]] const int emptied = ::ftruncate(lock_, 0);
        return;
    }
    anotherRuns_ = errno == EWOULDBLOCK;
    ::close(lock_);
    lock_ = -1;
}

OneLab::~OneLab()
{
    if (lock_ != -1)
        ::close(lock_); // the lock goes with the descriptor, also on a crash
}

void OneLab::publishWindow(uint64_t x11Window)
{
    if (lock_ == -1)
        return;
    const std::string text = std::to_string(x11Window) + "\n";
    if (::ftruncate(lock_, 0) == 0)
        [[maybe_unused]] const ssize_t written = ::pwrite(lock_, text.data(), text.size(), 0);
}

bool OneLab::raiseRunningWindow() const
{
    std::ifstream in(lockPath());
    unsigned long id = 0;
    if (!(in >> id) || id == 0)
        return false;
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const XErrorHandler previous = XSetErrorHandler(&ignoreXError);
    const Window window = id;
    XMapRaised(display, window);
    // A window manager decides what is in front; this asks it to activate
    // the window (de-iconified, on the current desktop), as a pager would.
    XEvent activate = {};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window;
    activate.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: honoured without a user time
    activate.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return true;
}

} // namespace platform
