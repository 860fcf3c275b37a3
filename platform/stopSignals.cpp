// SPDX-License-Identifier: GPL-3.0-or-later
#include "stopSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// Carries a stop signal from its handler into the event loop. The handler writes the number to one
// end of a socket pair and sets an alarm; readPending, woken by the notifier at the other end,
// cancels the alarm and emits stopRequested. If the alarm goes off first, its handler restores the
// display and lets the signal end the program. Signal handlers are given no object, so they reach
// what they need through the atomics here.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
static_assert(std::size(kStopSignals) == 3);

std::atomic<int> writeSocket{-1};
// Were the atomic built on a lock, a handler could wait forever for the code it interrupted.
static_assert(std::atomic<int>::is_always_lock_free);
// The first stop request not yet answered, and what puts the display back then.
std::atomic<int> unanswered{0};
std::atomic<void (*)()> restoreDisplay{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free);

extern "C" void onStopSignal(int signalNumber)
{
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full socket already holds a stop request; nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(writeSocket.load(), &number, 1);
    int none = 0;
    // Only the first request sets the alarm, so a second, different signal does not push the
    // deadline back.
    if (unanswered.compare_exchange_strong(none, signalNumber))
        ::alarm(StopSignals::kAnswerWithinSeconds);
    errno = savedErrno;
}

extern "C" void onUnanswered(int)
{
    const int signalNumber = unanswered.load();
    if (signalNumber == 0)
        return;
    if (void (*restore)() = restoreDisplay.load())
        restore();
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    // If the signal is blocked at this point, raise would only leave it pending.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

} // namespace

StopSignals::StopSignals(void (*restoreOutOfBand)(), QObject *parent)
    : QObject(parent)
{
    Q_ASSERT(writeSocket.load() == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        // Tells the destructor that no handler was installed.
        sockets_[0] = sockets_[1] = -1;
        return; // the signals keep their usual effect
    }
    // Stored before the handlers go in, so that none of them writes to -1.
    writeSocket.store(sockets_[1]);
    notifier_ = new QSocketNotifier(sockets_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = &onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i) {
        ::sigaction(kStopSignals[i], nullptr, &previous_[i]);
        if (previous_[i].sa_handler != SIG_IGN)
            ::sigaction(kStopSignals[i], &action, nullptr);
    }
    restoreDisplay.store(restoreOutOfBand);
    struct sigaction deadline = {};
    deadline.sa_handler = &onUnanswered;
    sigemptyset(&deadline.sa_mask);
    ::sigaction(SIGALRM, &deadline, &previous_[std::size(kStopSignals)]);
}

StopSignals::~StopSignals()
{
    if (sockets_[0] == -1)
        return;
    ::alarm(0);
    // The handlers go before the sockets close, so that no late signal writes to a closed
    // descriptor.
    for (std::size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &previous_[i], nullptr);
    ::sigaction(SIGALRM, &previous_[std::size(kStopSignals)], nullptr);
    unanswered.store(0);
    restoreDisplay.store(nullptr);
    writeSocket.store(-1);
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void StopSignals::readPending()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    // The socket does not block, so read returns -1 and ends the loop once it is empty.
    while ((count = ::read(sockets_[0], numbers, sizeof numbers)) > 0) {
        ::alarm(0); // answered: the window closes the normal way
        requested_ = true;
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT stopRequested(numbers[i]);
    }
}

} // namespace platform
