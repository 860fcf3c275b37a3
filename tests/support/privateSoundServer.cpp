// SPDX-License-Identifier: GPL-3.0-or-later
#include "privateSoundServer.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

pid_t pidIn(const fs::path &file)
{
    std::ifstream in(file);
    pid_t pid = -1;
    return in >> pid ? pid : -1;
}

} // namespace

PrivateSoundServer::PrivateSoundServer(std::string script)
    : script_(std::move(script))
{
    // The script leaves the server running when it ends; it comes to us.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    static std::atomic<int> made{0};
    const fs::path folder = fs::temp_directory_path()
                          / ("interference-sound-server-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::create_directories(folder);
    folder_ = fs::canonical(folder); // as the script names it
    server_ = "unix:" + (folder_ / "native").string();
    std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
}

PrivateSoundServer::~PrivateSoundServer()
{
    thaw(); // a frozen server would not hear the request to end
    if (pid_ > 0 && ::kill(pid_, SIGTERM) == 0 && !waitUntilGone(pid_, 5s))
        kill();
    // Removes what the server left; the server itself is gone by now.
    runCommand({script_, "stop", folder_.string()});
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool PrivateSoundServer::start()
{
    const testsupport::CommandResult started =
        runCommand({script_, "start", folder_.string()}, {}, 30s);
    if (!started.succeeded() || started.output.find("PULSE_SERVER=" + server_ + "\n") == std::string::npos)
        return false;
    pid_ = pidIn(folder_ / "pid");
    return pid_ > 0;
}

bool PrivateSoundServer::kill()
{
    if (pid_ <= 0 || ::kill(pid_, SIGKILL) != 0)
        return false;
    bool gone = waitUntilGone(pid_, 5s);
    pid_ = -1;
    // A server of several processes (PipeWire) ends the rest by itself
    // once this one has gone; its session is reaped here, or it would
    // linger as a zombie that seems to run still.
    const pid_t session = pidIn(folder_ / "session-pid");
    if (session > 0)
        gone = waitUntilGone(session, 5s) && gone;
    return gone;
}

bool PrivateSoundServer::freeze()
{
    return pid_ > 0 && ::kill(pid_, SIGSTOP) == 0;
}

bool PrivateSoundServer::thaw()
{
    return pid_ > 0 && ::kill(pid_, SIGCONT) == 0;
}

Environment PrivateSoundServer::environment() const
{
    return {"PULSE_SERVER=" + server_, "PULSE_CLIENTCONFIG=" + (folder_ / "client.conf").string()};
}

bool PrivateSoundServer::waitUntilGone(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid || ::kill(pid, 0) != 0)
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
}

} // namespace testsupport
