// SPDX-License-Identifier: GPL-3.0-or-later
#include "oneLab.h"

#include "notice.h"
#include "runtimeFiles.h"
#include "x11LabLock.h"

#include <cerrno>
#include <cstdlib>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

// A variable set to an empty string counts as unset.
bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

void sayNoLock(const std::string &russianWhy, const std::string &englishWhy)
{
    notice("без защиты от второго запуска: " + russianWhy, "no single-instance lock: " + englishWhy);
}

} // namespace

// The X11 lock is tried first and, once open, settles the matter whether or not it is held. The
// Wayland lock file is reached only when there is no X11 lock.
OneLab::OneLab()
{
    if (isSet("DISPLAY")) {
        x11_ = X11LabLock::open();
        if (x11_) {
            anotherRuns_ = !x11_->held();
            key_ = x11_->displayKey();
            return;
        }
        // With WAYLAND_DISPLAY also set, an X display that does not answer falls through to the
        // lock file; otherwise key_ stays empty.
        if (!isSet("WAYLAND_DISPLAY")) {
            sayNoLock("X-дисплей DISPLAY не отвечает", "the X display DISPLAY does not answer");
            return;
        }
    }
    key_ = waylandDisplayKey();
    if (key_.empty())
        return;
    const RuntimeFolder folder;
    // Not inherited: a calculator started from the lab must not hold it.
    lockFile_ = folder.openLockFile("display-" + key_ + ".lock");
    if (lockFile_ == -1) {
        sayNoLock("нет файла блокировки в XDG_RUNTIME_DIR", "no lock file in XDG_RUNTIME_DIR");
        return;
    }
    int locked = -1;
    while ((locked = ::flock(lockFile_, LOCK_EX | LOCK_NB)) == -1 && errno == EINTR) {
    }
    // The descriptor stays open in lockFile_, since closing it would drop the lock.
    if (locked == 0)
        return;
    // errno is still the one flock left. EWOULDBLOCK means another holder; any other error lets
    // this start run without a lock.
    anotherRuns_ = errno == EWOULDBLOCK;
    if (!anotherRuns_)
        sayNoLock("файл блокировки не блокируется", "the lock file cannot be locked");
    ::close(lockFile_);
    // Back to -1, so that the destructor does not close the same number twice.
    lockFile_ = -1;
}

OneLab::~OneLab()
{
    if (lockFile_ != -1)
        ::close(lockFile_); // the lock goes with the descriptor, also on a crash
}

X11Connection OneLab::x11Connection() const
{
    return x11_ ? x11_->connection() : X11Connection();
}

// Does nothing when the lock is not on X11.
void OneLab::publishWindow(uint64_t x11Window)
{
    if (x11_)
        x11_->publishWindow(x11Window);
}

bool OneLab::raiseRunningWindow() const
{
    // Without an X11 lock there is no window to ask for, so this counts as NoWindow.
    const X11LabLock::Raise raised = x11_ ? x11_->raiseRunningWindow() : X11LabLock::Raise::NoWindow;
    if (raised == X11LabLock::Raise::NotTheLabs)
        notice("окно, названное работающей программой, не её окно: оставлено как есть",
               "the window the running lab names is not the lab's: left as it is");
    else if (raised == X11LabLock::Raise::NoWindow)
        notice("программа уже запущена на этом дисплее", "the lab runs on this display already");
    return raised == X11LabLock::Raise::Raised;
}

} // namespace platform
