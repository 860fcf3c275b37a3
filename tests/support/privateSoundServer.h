// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound server of the test's own, started with one of the repository's
// server scripts (scripts/pulse-server.sh or scripts/pipewire-server.sh) in a
// temporary folder, so that the test can kill it and start it again on the
// same socket path without touching the servers other tests share. Either
// speaks the PulseAudio protocol at DIR/native; DIR/pid holds the process
// whose end takes the whole server away.
//
// The test process becomes the server's reaper (a child subreaper), so a
// killed server is reaped at once and its pid never lingers as a zombie.

#include "childProcess.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace testsupport {

class PrivateSoundServer {
public:
    // `script`: the full path of the server script.
    explicit PrivateSoundServer(std::string script);
    ~PrivateSoundServer(); // stops the server and removes its folder
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Starts the server, or starts it again after a kill; false if it does
    // not answer.
    bool start();
    // Ends the server at once, as a crash would (SIGKILL), and waits until
    // it has gone; its socket file stays behind.
    bool kill();
    // Stops the server where it stands (SIGSTOP), as a hung one would, and
    // lets it go on again (SIGCONT).
    bool freeze();
    bool thaw();

    // "unix:/path/native", known before the first start and the same
    // across restarts.
    const std::string &server() const { return server_; }
    // PULSE_SERVER for a program to use this server, and a client setting
    // that never starts a server of its own on demand.
    Environment environment() const;

private:
    bool waitUntilGone(pid_t pid, std::chrono::milliseconds limit);

    std::string script_;
    std::filesystem::path folder_;
    std::string server_;
    pid_t pid_ = -1;
};

} // namespace testsupport
