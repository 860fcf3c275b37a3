#pragma once
// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal in the event loop, so a
// stop from outside closes the window the normal way: the tone stops and the
// display size is restored.
//
// The handler only writes the signal's number into a socket pair; the event
// loop reads it there. Each handler is one-shot: should the normal way hang,
// the same signal again stops the program at once.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace platform {

class StopSignals final : public QObject {
    Q_OBJECT

public:
    // Catches the stop signals until destroyed; one at a time per program.
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

Q_SIGNALS:
    void stopRequested(int signalNumber);

private:
    void readPending();

    int sockets_[2] = {-1, -1};
    QSocketNotifier *notifier_ = nullptr;
    struct sigaction previous_[3] = {};
};

} // namespace platform
