// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the lab's X selection as a stranger would, naming a window that is
// not the lab's for a second start to raise: a hidden window of its own,
// either of another class (`--own`) or carrying no process at all
// (`--foreign`). Prints that window's id, then holds it until it is ended.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

void setCardinal(Display *display, Window window, const char *name, Atom type, unsigned long value)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&value), 1);
}

} // namespace

int main(int argc, char **argv)
{
    const bool own = argc == 2 && std::strcmp(argv[1], "--own") == 0;
    if (argc != 2 || (!own && std::strcmp(argv[1], "--foreign") != 0)) {
        std::fprintf(stderr, "usage: labLockHolder --own|--foreign\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const Window hidden = XCreateSimpleWindow(display, root, 0, 0, 200, 100, 0, 0, 0);
    if (own) {
        setCardinal(display, hidden, "_NET_WM_PID", XA_CARDINAL, static_cast<unsigned long>(::getpid()));
        XClassHint hint{const_cast<char *>("holder"), const_cast<char *>("Holder")};
        XSetClassHint(display, hidden, &hint);
    }
    const Window owner = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    setCardinal(display, owner, "_NET_WM_PID", XA_CARDINAL, static_cast<unsigned long>(::getpid()));
    setCardinal(display, owner, "_INTERFERENCE_LAB_WINDOW", XA_WINDOW, hidden);
    const Atom selection = XInternAtom(display, "_INTERFERENCE_LAB", False);
    XSetSelectionOwner(display, selection, owner, CurrentTime);
    XSync(display, False);
    if (XGetSelectionOwner(display, selection) != owner)
        return 1;
    std::printf("0x%lx\n", hidden);
    std::fflush(stdout);
    for (;;)
        ::pause(); // until the test ends it
}
