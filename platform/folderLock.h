// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One program at a time in a folder: an advisory lock (flock) on a lock
// file in it, held for as long as the FolderLock lives and let go by the
// kernel when the process ends, however it ends. A lock file, not the
// folder itself, so that it holds on NFS home folders too, where flock
// takes a write lock that needs a file open for writing.

#include <string>

namespace platform {

class FolderLock
{
public:
    enum class State {
        Held,          // this one has it
        HeldElsewhere, // another program has it now
        Failed,        // no lock file could be made (error holds errno)
    };

    // Tries once and never waits. The file is made if missing, never
    // through a link.
    FolderLock(const std::string &folder, const std::string &fileName);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    State state() const { return m_state; }
    int error() const { return m_error; }

private:
    int m_fd = -1;
    State m_state = State::Failed;
    int m_error = 0;
};

} // namespace platform
