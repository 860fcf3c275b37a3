// SPDX-License-Identifier: GPL-3.0-or-later
#include "folderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

// Opens the lock file and tries flock on it, keeping the descriptor open only if the lock was won.
FolderLock::FolderLock(const std::string &folder, const std::string &fileName)
{
    const std::string path = folder + '/' + fileName;
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    int locked;
    // Only an interrupting signal repeats the call; a lock held elsewhere returns at once.
    do
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_state = State::Held;
        return;
    }
    // Saved before close, which may change errno.
    m_error = errno;
    m_state = m_error == EWOULDBLOCK ? State::HeldElsewhere : State::Failed;
    ::close(m_fd);
    // Keeps the destructor from closing the descriptor again.
    m_fd = -1;
}

FolderLock::~FolderLock()
{
    // Closing lets the lock go; the file stays for the next program.
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace platform
