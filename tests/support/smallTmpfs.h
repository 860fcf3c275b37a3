// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A nearly full disk for a test: a small tmpfs mounted on an empty folder
// of the test's while this lives, after which the folder goes too (needs
// root; see REQUIRE_ROOT).

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallTmpfs
{
public:
    // Mounts a tmpfs of size (as mount's option, "64k") on the folder;
    // error() says why when it could not.
    SmallTmpfs(std::string folder, const char *size)
        : m_folder(std::move(folder))
    {
        const std::string options = std::string("size=") + size;
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", 0, options.c_str()) != 0)
            m_error = std::strerror(errno);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;
    ~SmallTmpfs()
    {
        if (m_error.empty())
            ::umount2(m_folder.c_str(), MNT_DETACH);
        ::rmdir(m_folder.c_str());
    }

    bool mounted() const { return m_error.empty(); }
    const std::string &error() const { return m_error; }

private:
    std::string m_folder;
    std::string m_error;
};

} // namespace testsupport
