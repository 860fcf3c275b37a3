// SPDX-License-Identifier: GPL-3.0-or-later
// A new file in a folder that others may write: the bytes go to a temporary
// file of our own first, which then gets its final name by a step that
// fails rather than replace a name: a hard link, else a rename that refuses
// to replace, else (on shares that allow neither, such as smbnetfs) an
// exclusive create of the final name written again. Nothing is ever opened
// through a link.

#include "safeFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kMaxNumber = 999; // "name (999).pdf" is the last one tried
constexpr size_t kNumberRoom = 6; // " (999)"
constexpr int kTemporaryNames = 100; // tried before giving up on a folder full of them

class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes it, and says why when the close itself fails (a share reports
    // a failed write at the latest there).
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// 0, or the errno of the write or fsync that failed.
int writeWhole(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(size_t(written));
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes name from the folder only while it is still the file we made.
void removeIfOurs(int folder, const std::string &name, const struct stat &ours)
{
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, ours))
        ::unlinkat(folder, name.c_str(), 0);
}

const int kCreateFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;

// The file written under a name no one else had, with its identity.
struct Written {
    int error = 0;
    struct stat identity {};
};

// Creates name exclusively and writes bytes into it; on failure the file
// goes again. EEXIST means the name was taken and nothing was done.
Written writeNewFile(int folder, const std::string &name, std::string_view bytes)
{
    Written result;
    Descriptor file(::openat(folder, name.c_str(), kCreateFlags, 0644));
    if (file.get() < 0) {
        result.error = errno;
        return result;
    }
    if (::fstat(file.get(), &result.identity) != 0) {
        result.error = errno;
    } else {
        result.error = writeWhole(file.get(), bytes);
        const int closeError = file.close();
        if (result.error == 0)
            result.error = closeError;
    }
    if (result.error != 0)
        removeIfOurs(folder, name, result.identity);
    return result;
}

// The final name for number n: stem, " (n)" from 2 on, extension; the stem
// is cut at a character boundary so that the name fits the file system.
std::string numberedName(const std::string &stem, const std::string &extension, int n)
{
    const std::string number = n > 1 ? " (" + std::to_string(n) + ")" : std::string();
    const size_t fixed = number.size() + extension.size();
    size_t keep = stem.size();
    if (fixed + keep > NAME_MAX) {
        keep = NAME_MAX - fixed;
        // Back to the first byte of a UTF-8 character.
        while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80)
            --keep;
    }
    return stem.substr(0, keep) + number + extension;
}

std::string temporaryName()
{
    // Fresh from the kernel each time: processes forked from one another
    // (thirty pupils' hand-ins at once) must not try the same names.
    std::random_device random;
    const unsigned long long value = (static_cast<unsigned long long>(random()) << 32) | random();
    char name[40];
    std::snprintf(name, sizeof name, ".new-%016llx.tmp", value);
    return name;
}

// How the temporary file gets its final name; each one a folder refuses
// hands over to the next.
enum class Step { Link, RenameNoReplace, CreateAgain };

bool refusedHere(Step step, int error)
{
    if (step == Step::Link)
        return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
    return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

} // namespace

PublishResult publishNewFile(const std::string &folderPath, const std::string &stem, const std::string &extension,
                             std::string_view bytes)
{
    PublishResult result;
    const std::string pieces = stem + extension;
    if (stem.empty() || pieces.find('/') != std::string::npos || pieces.find('\0') != std::string::npos ||
        extension.size() + kNumberRoom > NAME_MAX) {
        result.error = EINVAL;
        return result;
    }
    // The folder itself is the one the user or the teacher named, and may
    // well be a link (Documents often is); only what is inside it is never
    // followed.
    Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        result.error = errno;
        return result;
    }

    std::string temporary;
    Written written;
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        temporary = temporaryName();
        written = writeNewFile(folder.get(), temporary, bytes);
        if (written.error != EEXIST)
            break;
    }
    if (written.error != 0) {
        result.error = written.error;
        return result;
    }

    Step step = Step::Link;
    int error = EEXIST;
    for (int n = 1; n <= kMaxNumber && error == EEXIST;) {
        const std::string name = numberedName(stem, extension, n);
        switch (step) {
        case Step::Link:
            error = ::linkat(folder.get(), temporary.c_str(), folder.get(), name.c_str(), 0) == 0 ? 0 : errno;
            break;
        case Step::RenameNoReplace:
            error = ::renameat2(folder.get(), temporary.c_str(), folder.get(), name.c_str(), RENAME_NOREPLACE) == 0
                ? 0
                : errno;
            break;
        case Step::CreateAgain:
            error = writeNewFile(folder.get(), name, bytes).error;
            break;
        }
        if (error == 0) {
            result.ok = true;
            result.fileName = name;
        } else if (error == EEXIST) {
            ++n;
        } else if (step != Step::CreateAgain && refusedHere(step, error)) {
            step = step == Step::Link ? Step::RenameNoReplace : Step::CreateAgain;
            error = EEXIST; // the same name again, the next way
        }
    }
    // After a rename the temporary name is gone or someone else's.
    if (!(result.ok && step == Step::RenameNoReplace))
        removeIfOurs(folder.get(), temporary, written.identity);
    if (!result.ok) {
        result.error = error;
        return result;
    }
    // The file's bytes are on disk already; a share that cannot sync a
    // folder still keeps the name, so this last step is best effort.
    ::fsync(folder.get());
    return result;
}

} // namespace platform
