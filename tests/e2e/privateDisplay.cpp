// SPDX-License-Identifier: GPL-3.0-or-later
#include "privateDisplay.h"

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Runs an Xorg server through a script that is handed a temporary folder, unique by process id and
// a counter. A start takes the display's name from the script's output; a kill takes the process
// id from the folder's pid file. A restart joins the two under a file lock and needs an earlier
// successful start for the number to reuse.
PrivateDisplay::PrivateDisplay()
{
    // A test may run two at once.
    static int made = 0;
    folder_ = fs::temp_directory_path() /
              ("interference-e2e-xorg-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::create_directories(folder_);
}

PrivateDisplay::~PrivateDisplay()
{
    testsupport::runCommand({XORG_SERVER_SCRIPT, "stop", folder_.string()}, {}, 20s);
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

bool PrivateDisplay::start()
{
    return startAs("");
}

bool PrivateDisplay::crashAndStartAgain()
{
    if (!display_)
        return false;
    // The lock scripts/xorg-server.sh takes while a server chooses its number.
    const int lock = ::open("/tmp/interference-xorg-start.lock",
                            O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (lock < 0)
        return false;
    // A name such as ":7" is passed on as "7". The lock stays held until the new server has
    // answered or failed.
    const bool restarted = ::flock(lock, LOCK_EX) == 0 && kill()
                           && startAs(display_->name().substr(1), {"INTERFERENCE_XORG_START_LOCK_HELD=1"});
    ::close(lock);
    return restarted;
}

bool PrivateDisplay::startAs(const std::string &number, const testsupport::Environment &environment)
{
    std::vector<std::string> command{XORG_SERVER_SCRIPT, "start", folder_.string()};
    if (!number.empty())
        command.push_back(number);
    const testsupport::CommandResult started = testsupport::runCommand(command, environment, 30s);
    const std::string prefix = "INTERFERENCE_TEST_DISPLAY=";
    const std::size_t at = started.output.find(prefix);
    if (!started.succeeded() || at == std::string::npos)
        return false;
    const std::size_t begin = at + prefix.size();
    // From "INTERFERENCE_TEST_DISPLAY=:7\n" this takes ":7"; with no newline, substr stops at the
    // end of the output.
    display_.emplace(started.output.substr(begin, started.output.find('\n', begin) - begin));
    return display_->answers();
}

bool PrivateDisplay::kill()
{
    std::ifstream in(folder_ / "pid");
    pid_t pid = -1;
    // Zero or a negative pid would make kill signal a whole group of processes.
    if (!(in >> pid) || pid <= 0 || ::kill(pid, SIGKILL) != 0)
        return false;
    // Reaped here if the test process adopted it (a child subreaper).
    for (int i = 0; i < 100; ++i) {
        // A zombie still answers signal 0, so a child must be reaped before it counts as gone; for
        // a non-child waitpid fails and the signal decides.
        if (::waitpid(pid, nullptr, WNOHANG) == pid || ::kill(pid, 0) != 0)
            return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

} // namespace e2e
