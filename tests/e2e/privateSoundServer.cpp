/*
 * Starts a PulseAudio server through a script, then signals it directly by the pid read from the
 * server's folder. The constructor fixes the folder and socket address, so start() can run again
 * after kill() on the same path. A successful start() leaves a positive pid_, kill() resets it to
 * -1 once its signal is sent, and the destructor signals only a positive one.
 */
#include "privateSoundServer.h"

#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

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

PrivateSoundServer::PrivateSoundServer()
{
    // The script leaves the server running when it ends; it comes to us.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const fs::path folder = fs::temp_directory_path() / ("interference-e2e-pulse-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // canonical() needs an existing path, so the folder is created first.
    folder_ = fs::canonical(folder); // as the script names it
    server_ = "unix:" + (folder_ / "native").string();
    std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
}

PrivateSoundServer::~PrivateSoundServer()
{
    // SIGTERM lets the server shut down in order; SIGKILL follows only if it outlasts 5 s.
    if (pid_ > 0 && ::kill(pid_, SIGTERM) == 0 && !waitUntilGone(pid_, 5s))
        kill();
    // Removes what the server left; the server itself is gone by now.
    testsupport::runCommand({PULSE_SERVER_SCRIPT, "stop", folder_.string()});
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool PrivateSoundServer::start()
{
    const testsupport::CommandResult started =
        testsupport::runCommand({PULSE_SERVER_SCRIPT, "start", folder_.string()}, {}, 30s);
    // The newline makes the address match to its end, so ".../native2" would not pass for
    // ".../native".
    if (!started.succeeded() || started.output.find("PULSE_SERVER=" + server_ + "\n") == std::string::npos)
        return false;
    pid_ = pidIn(folder_ / "pid");
    return pid_ > 0;
}

bool PrivateSoundServer::kill()
{
    if (pid_ <= 0 || ::kill(pid_, SIGKILL) != 0)
        return false;
    const bool gone = waitUntilGone(pid_, 5s);
    // Forgotten even on a timeout, so the destructor never signals a pid that may since belong to
    // another process.
    pid_ = -1;
    return gone;
}

testsupport::Environment PrivateSoundServer::environment() const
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

} // namespace e2e
