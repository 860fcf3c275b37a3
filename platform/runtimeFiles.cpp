// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtimeFiles.h"

#include "notice.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

// Keeps the lab's small files in one private folder under XDG_RUNTIME_DIR. The constructor opens
// and checks the folder once; reading, replacing, removing and opening a lock file then go through
// that descriptor, so a later change of the path does not redirect them. A folder that could not
// be opened is -1, and those calls then fail without a message. Hold keeps processes apart by
// locking the folder itself. The last two functions turn display names into parts of file names.
constexpr const char *kFolderName = "interference";

std::atomic<bool> folderProblemSaid{false};

void sayOnce(RuntimeFolder::Say say, std::string_view russian, std::string_view english)
{
    // The flag is shared by the whole process, and exchange lets one caller through even among
    // threads. Say is tested first, so a silent caller does not use up the one notice.
    if (say == RuntimeFolder::Say::Once && !folderProblemSaid.exchange(true))
        notice(std::string("режим экрана не записывается: ").append(russian),
               std::string("the display mode is not recorded: ").append(english));
}

// Closes a descriptor however the function that opened it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ != -1)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Hands the descriptor over: the destructor then finds -1 and closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

bool isUsersOwnPrivateFolder(int folder)
{
    struct stat status = {};
    // Looks at the open descriptor, not the path, so what is checked is what is used. The mask
    // 07777 takes in the set-id and sticky bits: 0750 is refused, and so is 1700.
    return ::fstat(folder, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & 07777) == 0700;
}

bool isRegularFile(int fd)
{
    struct stat status = {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

int openFolder(RuntimeFolder::Say say)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) {
        sayOnce(say, "XDG_RUNTIME_DIR не задан", "XDG_RUNTIME_DIR is not set");
        return -1;
    }
    const std::string path = std::string(runtime) + "/" + kFolderName;
    Descriptor parent(::open(runtime, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (parent.get() == -1) {
        sayOnce(say, "нет папки " + std::string(runtime), "there is no folder " + std::string(runtime));
        return -1;
    }
    // EEXIST is the usual case after the first run; the checks below decide whether what is there
    // will do.
    if (::mkdirat(parent.get(), kFolderName, 0700) != 0 && errno != EEXIST) {
        sayOnce(say, "папку " + path + " не создать", "cannot make the folder " + path);
        return -1;
    }
    // O_NOFOLLOW refuses a symbolic link in the folder's place.
    Descriptor folder(::openat(parent.get(), kFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // A link or a file in its place is said as such; out of descriptors, as that.
    if (folder.get() == -1 && errno != ELOOP && errno != ENOTDIR) {
        sayOnce(say, "папку " + path + " не открыть", "cannot open the folder " + path);
        return -1;
    }
    if (folder.get() == -1 || !isUsersOwnPrivateFolder(folder.get())) {
        sayOnce(say, path + " не папка пользователя с правами 0700",
                path + " is not a folder of the user's own with mode 0700");
        return -1;
    }
    // Released, or the destructor of Descriptor would close the folder just handed to the caller.
    return folder.release();
}

} // namespace

RuntimeFolder::RuntimeFolder(Say say)
    : folder_(openFolder(say))
{
}

RuntimeFolder::~RuntimeFolder()
{
    if (folder_ != -1)
        ::close(folder_);
}

std::optional<std::string> RuntimeFolder::read(const std::string &name, std::size_t limit) const
{
    if (folder_ == -1)
        return std::nullopt;
    // Non-blocking: opening a FIFO would otherwise wait for a writer.
    const Descriptor file(::openat(folder_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() == -1 || !isRegularFile(file.get()))
        return std::nullopt;
    // One byte more than allowed, so that too long a file shows itself: with a limit of 64, a file
    // of 64 bytes passes, and one of 65 fills the buffer and is refused below.
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    // A read may bring less than asked for, so it goes on to the end of the file or a full buffer.
    while (got < text.size()) {
        const ssize_t count = ::read(file.get(), text.data() + got, text.size() - got);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    if (got > limit)
        return std::nullopt;
    text.resize(got);
    return text;
}

// Writes the text to a file of its own and renames that over the old one, so a reader finds the
// old text or the new, never a part. After a failure the old file is still in place.
bool RuntimeFolder::replace(const std::string &name, std::string_view text) const
{
    if (folder_ == -1)
        return false;
    // Named for this process, so two writers never share one.
    const std::string partial = name + ".new-" + std::to_string(::getpid());
    ::unlinkat(folder_, partial.c_str(), 0); // left by a run that died while writing
    // O_EXCL insists on a new file, so nothing already under this name is written into.
    Descriptor file(::openat(folder_, partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() == -1)
        return false;
    std::size_t put = 0;
    while (put < text.size()) {
        const ssize_t count = ::write(file.get(), text.data() + put, text.size() - put);
        if (count < 0 && errno == EINTR)
            continue;
        // A write that takes nothing ends the loop too, which could otherwise go round for ever;
        // put then falls short and the file is dropped.
        if (count <= 0)
            break;
        put += static_cast<std::size_t>(count);
    }
    // close counts as part of writing, as some errors show only there. The descriptor is released
    // first, so it is not closed twice; after a short write close is skipped and Descriptor does
    // it.
    const bool written = put == text.size() && ::close(file.release()) == 0;
    if (!written || ::renameat(folder_, partial.c_str(), folder_, name.c_str()) != 0) {
        ::unlinkat(folder_, partial.c_str(), 0);
        return false;
    }
    return true;
}

bool RuntimeFolder::remove(const std::string &name) const
{
    return folder_ != -1 && ::unlinkat(folder_, name.c_str(), 0) == 0;
}

int RuntimeFolder::openLockFile(const std::string &name) const
{
    if (folder_ == -1)
        return -1;
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder_, name.c_str(), kFlags);
    if (fd == -1 && errno == ENOENT)
        fd = ::openat(folder_, name.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
    // O_NONBLOCK lets the open return even for a FIFO; whatever is not a regular file is turned
    // away here.
    if (fd != -1 && !isRegularFile(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The caller must ask held() before changing anything, as the lock may not be had. flock belongs
// to the open folder, so two Holds on the same RuntimeFolder do not shut each other out, and the
// first to end unlocks for both.
RuntimeFolder::Hold::Hold(const RuntimeFolder &folder)
    : folder_(folder.folder_)
{
    if (folder_ == -1)
        return;
    // Held for a few system calls at a time; a holder stopped for longer
    // must not hold up the lab.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // The lock is tried before the clock is read, so there is at least one try; after that one
    // about every 5 ms, some 200 in the second.
    while (!(held_ = ::flock(folder_, LOCK_EX | LOCK_NB) == 0) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

RuntimeFolder::Hold::~Hold()
{
    // Unlocks only what this Hold locked; the folder itself stays open for its owner.
    if (held_)
        ::flock(folder_, LOCK_UN);
}

std::string fileNamePart(std::string_view text)
{
    std::string part;
    // At most 40 bytes are kept, and a slash becomes an underscore, so the result cannot lead into
    // another folder: "a/b:0" gives "a_b_0". The cast is needed because isalnum is undefined for
    // negative values.
    for (const char c : text.substr(0, 40))
        part += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
    return part;
}

std::string waylandDisplayKey()
{
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if (!wayland || !*wayland)
        return {};
    const std::string_view name(wayland);
    // WAYLAND_DISPLAY may be a full path, of which the last part counts:
    // "/run/user/1000/wayland-1" gives "wayland-1". Without a slash rfind returns npos, and npos +
    // 1 wraps to 0, which keeps the whole name.
    return fileNamePart(name.substr(name.rfind('/') + 1));
}

} // namespace platform
