// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the switch-on check and an audio thread, and tells what happened:
// started by the no-device test in an environment with no sound server.
// Exit status 0: the check reported no device and the thread ended by itself.

#include <serviceThread.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main()
{
    const bool available = tone::outputDeviceAvailable();
    std::printf("device check: %s\n", available ? "available" : "unavailable");

    tone::ChannelSettings channels;
    channels.setBothFrequencies(400);
    channels.setBothAmplitudes(1000);
    tone::TServiceThread thread(channels);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!thread.ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("thread: %s\n", thread.ended() ? "ended by itself" : "still running");
    return !available && thread.ended() ? 0 : 1;
}
