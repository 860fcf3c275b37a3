// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file system of a few KiB of its own, a tmpfs mounted for one test, so
// that a write meets a full disk as it would on a pupil's machine. Mounting
// needs root (CI runs the tests as root); without it a local run skips and
// a run under CI fails: REQUIRE_SMALL_DISK(disk).

#include "realService.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallDisk
{
public:
    SmallDisk(std::filesystem::path folder, std::size_t bytes)
        : m_folder(std::move(folder))
    {
        std::error_code ignored;
        std::filesystem::create_directories(m_folder, ignored);
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0)
            m_mounted = true;
        else
            m_why = std::string("cannot mount a tmpfs (root is needed): ") + std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    const std::string &why() const { return m_why; }
    const std::filesystem::path &folder() const { return m_folder; }

    // Takes all the room left with one file, so the next write finds none.
    bool fill()
    {
        const int fd = ::open(filler().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        static const char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }
    // Gives the room back.
    void free() { std::filesystem::remove(filler()); }
    std::filesystem::path filler() const { return m_folder / "filler"; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_why;
};

} // namespace testsupport

#define REQUIRE_SMALL_DISK(disk)                                                                                      \
    do {                                                                                                              \
        if (!(disk).mounted()) {                                                                                      \
            if (testsupport::runningUnderCi())                                                                        \
                FAIL() << (disk).why();                                                                               \
            GTEST_SKIP() << (disk).why();                                                                             \
        }                                                                                                             \
    } while (false)
