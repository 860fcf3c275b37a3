// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal in the event loop, so a
// stop from outside closes the window the normal way: the tone stops and the
// display size is restored.
//
// The handler only writes the signal's number into a socket pair; the event
// loop reads it there. Each handler is one-shot: should the normal way hang,
// the same signal again stops the program at once. A signal ignored when the
// program started (nohup) stays ignored.
//
// A request the event loop has not read within kAnswerWithin (the loop hangs
// inside Qt, or a system call waits) is answered from the signal handlers
// alone: the display is restored out of band and the signal ends the
// program as if it had not been caught.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace platform {

class StopSignals final : public QObject {
    Q_OBJECT

public:
    static constexpr int kAnswerWithinSeconds = 2;

    // Catches the stop signals until destroyed; one at a time per program.
    // restoreOutOfBand, if given, must be async-signal-safe: it puts the
    // display back when the event loop does not answer.
    explicit StopSignals(void (*restoreOutOfBand)() = nullptr, QObject *parent = nullptr);
    ~StopSignals() override;

    // Calls onStop in context's thread at the first stop request, also at one
    // that came before this call, while the program was still starting.
    template <typename Functor>
    void whenRequested(QObject *context, Functor onStop)
    {
        if (requested_)
            QMetaObject::invokeMethod(context, onStop, Qt::QueuedConnection);
        else
            connect(this, &StopSignals::stopRequested, context, [onStop](int) { onStop(); },
                    Qt::SingleShotConnection);
    }

Q_SIGNALS:
    void stopRequested(int signalNumber);

private:
    void readPending();

    int sockets_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
    struct sigaction previous_[4] = {};
    bool requested_ = false;
};

} // namespace platform
