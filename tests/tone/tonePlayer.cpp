// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the lab's tone (400 Hz at 1000) until SIGTERM or SIGINT: the process
// the stall test stops and lets go on. Exit status 0 when the audio thread
// still played at the end, 1 when it had ended by itself.

#include <serviceThread.h>

#include <csignal>
#include <cstdio>

int main()
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    // Blocked before the audio thread starts, so that it inherits the mask
    // and the signal comes to sigwait below.
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    tone::ChannelSettings channels;
    channels.setBothFrequencies(400);
    channels.setBothAmplitudes(1000);
    std::unique_ptr<tone::TServiceThread> slot;
    tone::startServiceThread(slot, channels);
    std::puts("playing");
    std::fflush(stdout);

    int received = 0;
    sigwait(&ending, &received);
    const bool stillPlaying = !slot->ended();
    slot.reset();
    return stillPlaying ? 0 : 1;
}
