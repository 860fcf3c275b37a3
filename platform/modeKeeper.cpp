// SPDX-License-Identifier: GPL-3.0-or-later
#include "modeKeeper.h"

#include "runtimeFiles.h"
#include "xrandrDisplayMode.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::modeKeeper {
namespace {

// What the program tells its watchdog: the mode to put back, or none.
struct Message {
    uint8_t armed = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t refreshMilliHertz = 0;
};

int watchdogSocket = -1;

std::string recordPath()
{
    return displayFile("mode");
}

struct Record {
    pid_t owner = 0;
    VideoMode mode;
};

std::optional<Record> readRecord()
{
    const std::string path = recordPath();
    std::ifstream in(path);
    Record record;
    if (path.empty() || !(in >> record.owner >> record.mode.size.width >> record.mode.size.height
                          >> record.mode.refreshMilliHertz)
        || record.mode.size.width == 0 || record.mode.size.height == 0)
        return std::nullopt;
    return record;
}

// Written whole under another name and renamed, so a reader never sees half.
void writeRecord(pid_t owner, VideoMode mode)
{
    const std::string path = recordPath();
    if (path.empty())
        return;
    const std::string partial = path + ".new";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << owner << ' ' << mode.size.width << ' ' << mode.size.height << ' '
            << mode.refreshMilliHertz << '\n';
        if (!out.flush())
            return;
    }
    std::rename(partial.c_str(), path.c_str());
}

// Only the owner's record: a later lab may have written its own meanwhile.
void removeRecordOf(pid_t owner)
{
    const auto record = readRecord();
    if (record && record->owner == owner)
        std::remove(recordPath().c_str());
}

void tell(const Message &message)
{
    if (watchdogSocket == -1)
        return;
    while (::send(watchdogSocket, &message, sizeof message, MSG_NOSIGNAL) == -1 && errno == EINTR) {
    }
}

[[noreturn]] void watch(int socket, pid_t lab)
{
    // A stop meant for the lab (Ctrl+C in its terminal, the end of the
    // session) reaches its whole process group; the watchdog outlives it.
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(signalNumber, SIG_IGN);
    ::prctl(PR_SET_NAME, "interference-wd");
    if (const int devNull = ::open("/dev/null", O_RDWR); devNull != -1) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::close(devNull);
    }

    Message last;
    for (;;) {
        Message message;
        const ssize_t got = ::recv(socket, &message, sizeof message, 0);
        if (got == static_cast<ssize_t>(sizeof message))
            last = message;
        else if (got == 0 || errno != EINTR)
            break; // the lab has gone
    }
    if (last.armed) {
        const VideoMode original{{last.width, last.height}, last.refreshMilliHertz};
        if (auto display = XrandrDisplayMode::open()) {
            if (!display->setMode(original))
                display->setSize(original.size);
        }
        // Restored, or its X server has gone with it: nothing left to keep.
        removeRecordOf(lab);
    }
    ::_exit(0);
}

} // namespace

void start()
{
    if (watchdogSocket != -1)
        return;
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    const pid_t lab = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        watch(ends[1], lab);
    }
    ::close(ends[1]);
    if (child < 0)
        ::close(ends[0]);
    else
        watchdogSocket = ends[0];
}

std::optional<VideoMode> takeLeftBehind()
{
    if (watchdogSocket == -1)
        return std::nullopt;
    const auto record = readRecord();
    if (!record)
        return std::nullopt;
    removeRecordOf(record->owner);
    return record->mode;
}

void keep(VideoMode original)
{
    if (watchdogSocket == -1)
        return;
    writeRecord(::getpid(), original);
    tell({1, original.size.width, original.size.height, original.refreshMilliHertz});
}

void release()
{
    if (watchdogSocket == -1)
        return;
    tell({});
    removeRecordOf(::getpid());
}

} // namespace platform::modeKeeper
