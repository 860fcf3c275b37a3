// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil's run in a test that may be run as root, who reads and writes
// every file: the work is done as nobody, and the folders the test made are
// opened to others so that nobody reaches them.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <unistd.h>

namespace windowtest {

// Runs work as nobody when the test runs as root, else as the test's user.
template <typename Work>
auto asAnotherUser(Work work)
{
    if (::geteuid() != 0)
        return work();
    // Real and effective ids both, as a pupil's run has them; root stays the
    // saved one to come back to.
    EXPECT_EQ(::setresgid(65534, 65534, 0), 0);
    EXPECT_EQ(::setresuid(65534, 65534, 0), 0);
    struct Back {
        ~Back()
        {
            EXPECT_EQ(::setresuid(0, 0, 0), 0);
            EXPECT_EQ(::setresgid(0, 0, 0), 0);
        }
    } back;
    return work();
}

// Opens the folders from path up to top (inclusive) for others to enter and
// read, as /etc/xdg and a home folder are.
inline void openFoldersUpTo(const QString &path, const QString &top)
{
    for (QString folder = path; folder.startsWith(top); folder = QFileInfo(folder).absolutePath())
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7555));
}

} // namespace windowtest
