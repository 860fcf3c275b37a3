// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11LabLock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <optional>
#include <sys/random.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Claims a selection on the X server for one process and lets a later start find and raise that
// process's window. open() connects; the constructor then creates a tiny window, takes the
// selection for it if nobody has it, and reads or creates the server's key, all three replies
// settled before it returns. The holder leaves its main window's id on the selection window
// through publishWindow(). A start that finds held() false can call raiseRunningWindow(), which
// goes from the selection's owner to that id and checks it before acting.
constexpr const char *kSelection = "_INTERFERENCE_LAB";
// On the selection owner's window: the lab's main window.
constexpr const char *kLabWindow = "_INTERFERENCE_LAB_WINDOW";
// On the root window: the server's key.
constexpr const char *kServerKey = "_INTERFERENCE_LAB_SERVER";

int ignoreXError(Display *, XErrorEvent *)
{
    return 0; // a window that has gone meanwhile: nothing to read or raise
}

// Ignores X errors while it lives, having seen to every request before.
class IgnoredErrors {
public:
    explicit IgnoredErrors(Display *display) : display_(display)
    {
        XSync(display_, False);
        previous_ = XSetErrorHandler(&ignoreXError);
    }
    ~IgnoredErrors()
    {
        // Errors arrive later than the requests that cause them. Without this round trip, one from
        // the guarded requests could reach the restored handler, and Xlib's default one ends the
        // program.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    IgnoredErrors(const IgnoredErrors &) = delete;
    IgnoredErrors &operator=(const IgnoredErrors &) = delete;

private:
    Display *display_;
    // The handler belongs to the whole process, not to one display, so nested guards must end in
    // reverse order.
    XErrorHandler previous_;
};

// One 32-bit item of a window's property; empty without one.
std::optional<unsigned long> cardinalProperty(Display *display, Window window, const char *name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    std::optional<unsigned long> value;
    // Asks for one 32-bit unit, so a longer property yields its first item. A missing property or
    // one of another type still returns Success, hence the checks on type, format and count. Xlib
    // hands over format 32 items as unsigned long, even where that is 64 bits wide.
    if (XGetWindowProperty(display, window, property, 0, 1, False, type, &actualType, &format, &count,
                           &remaining, &data)
            == Success
        && actualType == type && format == 32 && count == 1)
        value = *reinterpret_cast<unsigned long *>(data);
    // Xlib may allocate a buffer even when no item came back, so it is freed whatever the checks
    // said.
    if (data)
        XFree(data);
    return value;
}

// Reads at most 16 units of 4 bytes, 64 characters. That is enough to tell a 32-character key from
// a longer string: one of 40 comes back as 40 and keptServerKey() turns it down.
std::string stringProperty(Display *display, Window root, const char *name)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, root, XInternAtom(display, name, False), 0, 16, False, XA_STRING,
                           &actualType, &format, &count, &remaining, &data)
            == Success
        && actualType == XA_STRING && format == 8)
        value.assign(reinterpret_cast<const char *>(data), count);
    if (data)
        XFree(data);
    return value;
}

// The value is an unsigned long because Xlib expects format 32 data as an array of longs; only 32
// bits of it reach the server.
void setCardinal(Display *display, Window window, const char *name, Atom type, unsigned long value)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(&value), 1);
}

// Writes 16 random bytes as 32 lowercase hex digits, high half first: 0xa7 gives "a7". This is the
// form keptServerKey() accepts, so the two must change together.
std::string randomKey()
{
    unsigned char bytes[16] = {};
    // A short read counts as a failure too, so a key is never partly zeros left from the
    // initialiser.
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return {};
    std::string key;
    for (const unsigned char byte : bytes) {
        key += "0123456789abcdef"[byte >> 4];
        key += "0123456789abcdef"[byte & 15];
    }
    return key;
}

// The key on the server's root window; empty without a well-formed one.
std::string keptServerKey(Display *display)
{
    std::string key = stringProperty(display, DefaultRootWindow(display), kServerKey);
    const bool wellFormed = key.size() == 32 && key.find_first_not_of("0123456789abcdef") == std::string::npos;
    return wellFormed ? key : std::string();
}

// The server's key, made by the first lab that asks; with the server
// grabbed, so that two first starts agree on it.
std::string serverKey(Display *display)
{
    const Window root = DefaultRootWindow(display);
    std::string key = keptServerKey(display);
    if (key.empty()) {
        key = randomKey();
        // Nothing is written to the root window then, and the result is empty, without the "x11-"
        // prefix.
        if (key.empty())
            return {};
        XChangeProperty(display, root, XInternAtom(display, kServerKey, False), XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(key.data()), static_cast<int>(key.size()));
    }
    return "x11-" + key;
}

bool hasLabClass(Display *display, Window window)
{
    XClassHint hint = {};
    if (!XGetClassHint(display, window, &hint))
        return false;
    // Compares the class, not the instance name, and does so before both strings are freed.
    const bool labs = hint.res_class && std::strcmp(hint.res_class, kLabWindowClass) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return labs;
}

} // namespace

std::unique_ptr<X11LabLock> X11LabLock::open()
{
    X11Connection connection = openX11Connection();
    if (!connection)
        return nullptr;
    const Atom selection = XInternAtom(connection.get(), kSelection, False);
    // A lock is returned even when another lab has the selection; callers tell the two apart with
    // held().
    return std::unique_ptr<X11LabLock>(new X11LabLock(std::move(connection), selection));
}

std::string currentX11DisplayKey()
{
    const X11Connection connection = openX11Connection();
    if (!connection)
        return {};
    const std::string key = keptServerKey(connection.get());
    return key.empty() ? key : "x11-" + key;
}

X11LabLock::X11LabLock(X11Connection connection, unsigned long selection)
    : connection_(std::move(connection))
    , display_(connection_.get())
    , selection_(selection)
{
    const Window root = DefaultRootWindow(display_);
    XSetWindowAttributes attributes = {};
    attributes.override_redirect = True;
    ownWindow_ = XCreateWindow(display_, root, -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent,
                               CWOverrideRedirect, &attributes);
    // Set before the selection is taken, so that whoever finds this window as the owner can
    // already read its process id.
    setCardinal(display_, ownWindow_, "_NET_WM_PID", XA_CARDINAL, static_cast<unsigned long>(::getpid()));

    // Looked at and taken in one go: of two labs starting together, one wins.
    XGrabServer(display_);
    if (XGetSelectionOwner(display_, selection_) == None)
        XSetSelectionOwner(display_, selection_, ownWindow_, CurrentTime);
    // Asked back from the server, so held_ rests on its answer and not on the request having been
    // sent.
    held_ = XGetSelectionOwner(display_, selection_) == ownWindow_;
    // Needs the grab as well, and runs whether or not the selection was won.
    key_ = serverKey(display_);
    XUngrabServer(display_);
    // Sends the buffered ungrab now; until it arrives, other clients' requests wait.
    XSync(display_, False);
}

void X11LabLock::publishWindow(uint64_t window)
{
    if (!held_)
        return;
    setCardinal(display_, ownWindow_, kLabWindow, XA_WINDOW, static_cast<unsigned long>(window));
    XSync(display_, False);
}

X11LabLock::Raise X11LabLock::raiseRunningWindow()
{
    // The owner and its window belong to another process and can vanish between two requests. The
    // guard's closing sync also sends out the requests made below.
    const IgnoredErrors ignored(display_);
    const Window owner = XGetSelectionOwner(display_, selection_);
    if (owner == None)
        return Raise::NoWindow;
    const auto window = cardinalProperty(display_, owner, kLabWindow, XA_WINDOW);
    if (!window || *window == 0)
        return Raise::NoWindow;
    const auto labPid = cardinalProperty(display_, owner, "_NET_WM_PID", XA_CARDINAL);
    const auto windowPid = cardinalProperty(display_, *window, "_NET_WM_PID", XA_CARDINAL);
    // A window without a process id fails too: an empty optional never equals a set one.
    if (!labPid || windowPid != labPid || !hasLabClass(display_, *window))
        return Raise::NotTheLabs;

    XMapRaised(display_, *window);
    // A window manager decides what is in front; this asks it to activate
    // the window (de-iconified, on the current desktop), as a pager would.
    XEvent activate = {};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = *window;
    activate.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: honoured without a user time
    activate.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &activate);
    // Means that the requests were made, not that the window is in front.
    return Raise::Raised;
}

} // namespace platform
