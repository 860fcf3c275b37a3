// SPDX-License-Identifier: GPL-3.0-or-later
#include "modeKeeper.h"

#include "childReaper.h"
#include "modeRecordFile.h"
#include "runtimeFiles.h"
#include "x11LabLock.h"
#include "xrandrDisplayMode.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::modeKeeper {
namespace {

// Forks a watchdog joined to the program by a socket pair and passes it whole Message structs.
// keep writes the record file and then tells the watchdog the mode; release clears both. The
// watchdog remembers the latest of these messages, puts a kept mode back on request or when the
// socket ends, and as it ends removes the record unless the restore failed. start has to come
// first: while watchdogSocket is -1, keep, release, takeLeftBehind and restoreNow return at once.
enum class Kind : uint8_t { Release, Keep, RestoreNow };

// What the program tells its watchdog: the mode to put back and the record
// that names it, or that there is none; or to put it back now.
struct Message {
    Kind kind = Kind::Release;
    uint16_t width = 0;
    uint16_t height = 0;
    uint32_t refreshMilliHertz = 0;
    char record[64] = {};
    // The display key of the X server the mode was taken on; empty: not known.
    char displayKey[40] = {};
};

int watchdogSocket = -1;
std::string displayKey;
std::string recordName;

constexpr const char kWatchdogEnded[] =
    "interference: сторож режима экрана завершился, при сбое программы режим экрана вернёт только следующий запуск"
    " / the display-mode watchdog has ended: should the lab crash, only its next start puts the display mode back\n";

const RuntimeFolder &labFolder()
{
    static const RuntimeFolder folder;
    return folder;
}

void tell(const Message &message)
{
    if (watchdogSocket == -1)
        return;
    // MSG_NOSIGNAL makes a dead watchdog an error here instead of a SIGPIPE that would end the
    // lab.
    while (::send(watchdogSocket, &message, sizeof message, MSG_NOSIGNAL) == -1 && errno == EINTR) {
    }
}

enum class Restore { Done, ServerGone, Failed };

Restore putBack(const Message &kept)
{
    // Only on the server the mode was taken on: a server restarted under the
    // same display name has a key of its own, and may have another lab on it.
    const std::string_view key(kept.displayKey, strnlen(kept.displayKey, sizeof kept.displayKey));
    if (key.starts_with("x11-") && currentX11DisplayKey() != key)
        return Restore::ServerGone;
    const VideoMode original{{kept.width, kept.height}, kept.refreshMilliHertz};
    const auto display = XrandrDisplayMode::open();
    if (!display)
        return Restore::ServerGone; // and the mode with it
    return display->setMode(original) || display->setSize(original.size) ? Restore::Done : Restore::Failed;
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

    Message kept;
    Restore outcome = Restore::Done;
    for (;;) {
        Message message;
        const ssize_t got = ::recv(socket, &message, sizeof message, 0);
        if (got == static_cast<ssize_t>(sizeof message)) {
            if (message.kind != Kind::RestoreNow) {
                // Each Keep or Release replaces the one before, so at most one mode is pending.
                kept = message;
                continue;
            }
            // Once put back, the mode is marked Release and not set again at the end; after a
            // failure it stays Keep and is tried once more when the lab goes. The record's name
            // stays in kept either way.
            if (kept.kind == Kind::Keep && (outcome = putBack(kept)) != Restore::Failed)
                kept.kind = Kind::Release;
            // Sent whatever the outcome: the byte only ends the wait in restoreNow.
            const char done = 1;
            ::send(socket, &done, 1, MSG_NOSIGNAL);
        } else if (got == 0 || errno != EINTR) {
            break; // the lab has gone
        }
    }
    if (kept.kind == Kind::Keep)
        outcome = putBack(kept);
    // Kept for the next start only when the mode is still to be put back.
    const std::string name(kept.record, strnlen(kept.record, sizeof kept.record));
    // ServerGone removes the record too, as the mode went with the server. After a plain release
    // the name is empty and the file is left to the lab.
    if (outcome != Restore::Failed && !name.empty()) {
        const RuntimeFolder folder(RuntimeFolder::Say::Nothing);
        // Only its own: a later lab may have written its record meanwhile.
        removeModeRecordOf(folder, name, lab);
    }
    ::_exit(0);
}

} // namespace

void start()
{
    if (watchdogSocket != -1)
        return;
    int ends[2] = {-1, -1};
    // SOCK_SEQPACKET keeps each message whole. SOCK_CLOEXEC keeps the ends out of programs the lab
    // executes; one holding the lab's end would hide the lab's death from the watchdog.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    // Taken before the fork, as the watchdog needs the lab's process id to recognise the lab's own
    // record.
    const pid_t lab = ::getpid();
    const pid_t child = ::fork();
    // The child closes its copy of the lab's end first; with that copy open, recv would never
    // report the end of the socket.
    if (child == 0) {
        ::close(ends[0]);
        watch(ends[1], lab);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return;
    }
    watchdogSocket = ends[0];
    childReaper::adopt(child, kWatchdogEnded);
}

void recordUnder(const std::string &key)
{
    displayKey = key;
    recordName = key.empty() ? std::string() : "display-" + key + ".mode";
}

std::optional<VideoMode> takeLeftBehind()
{
    if (watchdogSocket == -1 || recordName.empty())
        return std::nullopt;
    const auto record = takeModeRecord(labFolder(), recordName);
    return record ? std::optional(record->mode) : std::nullopt;
}

void keep(VideoMode original)
{
    if (watchdogSocket == -1)
        return;
    Message message{Kind::Keep, original.size.width, original.size.height, original.refreshMilliHertz, {}, {}};
    if (displayKey.size() < sizeof message.displayKey)
        displayKey.copy(message.displayKey, sizeof message.displayKey - 1);
    if (!recordName.empty() && recordName.size() < sizeof message.record) {
        if (writeModeRecord(labFolder(), recordName, {::getpid(), original}))
            recordName.copy(message.record, sizeof message.record - 1);
    }
    tell(message);
}

void release()
{
    if (watchdogSocket == -1)
        return;
    // A default Message is a Release with no record name, so from here on the watchdog has nothing
    // to restore.
    tell({});
    if (!recordName.empty())
        removeModeRecordOf(labFolder(), recordName, ::getpid());
}

void restoreNow()
{
    if (watchdogSocket == -1)
        return;
    Message message;
    message.kind = Kind::RestoreNow;
    if (::send(watchdogSocket, &message, sizeof message, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof message))
        return;
    pollfd answer{watchdogSocket, POLLIN, 0};
    // Waits 1000 ms at most. The byte is read so that it does not pass for the answer to a later
    // call.
    if (::poll(&answer, 1, 1000) == 1) {
        char done = 0;
        [[maybe_unused]] const ssize_t got = ::recv(watchdogSocket, &done, 1, MSG_DONTWAIT);
    }
}

} // namespace platform::modeKeeper
