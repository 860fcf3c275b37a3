#pragma once
// A PulseAudio server of the test's own, started with scripts/pulse-server.sh
// in a temporary folder, so that the test can kill it and start it again on
// the same socket path without touching the server other tests share.
//
// The test process becomes the server's reaper (a child subreaper), so a
// killed server is reaped at once and its pid never lingers as a zombie.

#include "childProcess.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace e2e {

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer(); // stops the server and removes its folder
    PrivateSoundServer(const PrivateSoundServer &) = delete;
    PrivateSoundServer &operator=(const PrivateSoundServer &) = delete;

    // Starts the server, or starts it again after a kill; false if it does
    // not answer.
    bool start();
    // Ends the server at once, as a crash would (SIGKILL), and waits until
    // it has gone; its socket file stays behind.
    bool kill();

    // "unix:/path/native", known before the first start and the same
    // across restarts.
    const std::string &server() const { return server_; }
    // PULSE_SERVER for a program to use this server, and a client setting
    // that never starts a server of its own on demand.
    testsupport::Environment environment() const;

private:
    bool waitUntilGone(pid_t pid, std::chrono::milliseconds limit);

    std::filesystem::path folder_;
    std::string server_;
    pid_t pid_ = -1;
};

} // namespace e2e
