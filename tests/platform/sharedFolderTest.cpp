// SPDX-License-Identifier: GPL-3.0-or-later
// What a class folder's file system promises a file that must never replace
// another: on a plain local folder and on the Samba share mounted through
// FUSE, as pupils' PCs mount the school's server. Exclusive create is the
// one every hand-in leans on; a hard link or a rename that refuses an
// existing name may be missing, but must never replace one.

#include "folderFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using folders::readAll;

void writeNew(const fs::path &path, const std::string &text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path << ": " << std::strerror(errno);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ASSERT_EQ(::fsync(fd), 0) << std::strerror(errno);
    ASSERT_EQ(::close(fd), 0) << std::strerror(errno);
}

using folders::Where;

class SharedFolder : public folders::FolderTest
{
};

TEST_P(SharedFolder, ExclusiveCreateRefusesAnExistingNameAndOneOfManyRacersWins)
{
    const fs::path taken = folder / "Иванов Пётр 9 Б.json";
    writeNew(taken, "pupil's own");
    EXPECT_LT(::open(taken.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644), 0);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(readAll(taken), "pupil's own");

    // Thirty processes, as thirty PCs, create one name at once.
    constexpr int kRacers = 30;
    const fs::path contested = folder / "contested.json";
    std::vector<pid_t> racers;
    for (int i = 0; i < kRacers; ++i) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int fd = ::open(contested.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
            if (fd < 0)
                ::_exit(errno == EEXIST ? 1 : 2);
            const std::string mine = std::to_string(i);
            const bool written = ::write(fd, mine.data(), mine.size()) == static_cast<ssize_t>(mine.size());
            ::_exit(written && ::close(fd) == 0 ? 0 : 3);
        }
        racers.push_back(pid);
    }
    int winners = 0, losers = 0;
    for (const pid_t pid : racers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        winners += WEXITSTATUS(status) == 0;
        losers += WEXITSTATUS(status) == 1;
    }
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(losers, kRacers - 1);
    EXPECT_FALSE(readAll(contested).empty());
}

TEST_P(SharedFolder, LinkAndRenameNoReplaceNeverReplaceAnExistingName)
{
    const fs::path taken = folder / "taken.pdf";
    const fs::path temporary = folder / ".hand-in.tmp";
    writeNew(taken, "pupil's own");
    writeNew(temporary, "ours");

    errno = 0;
    EXPECT_NE(::linkat(AT_FDCWD, temporary.c_str(), AT_FDCWD, taken.c_str(), 0), 0);
    EXPECT_EQ(errno, EEXIST);
    errno = 0;
    EXPECT_NE(::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, taken.c_str(), RENAME_NOREPLACE), 0);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(readAll(taken), "pupil's own");
    EXPECT_EQ(readAll(temporary), "ours");

    // Onto a free name each either works or says it is not supported here,
    // and the file keeps what was written.
    const fs::path linked = folder / "linked.pdf";
    const bool linkWorks = ::linkat(AT_FDCWD, temporary.c_str(), AT_FDCWD, linked.c_str(), 0) == 0;
    if (!linkWorks) {
        EXPECT_TRUE(errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS) << std::strerror(errno);
    }
    const fs::path renamed = folder / "renamed.pdf";
    const bool renameWorks = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, renamed.c_str(), RENAME_NOREPLACE) == 0;
    if (!renameWorks) {
        EXPECT_TRUE(errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS) << std::strerror(errno);
    }
    EXPECT_EQ(readAll(renameWorks ? renamed : temporary), "ours");
    std::printf("%s: linkat %s, renameat2(RENAME_NOREPLACE) %s, O_EXCL works\n",
                folders::nameOf(GetParam()),
                linkWorks ? "works" : "is refused", renameWorks ? "works" : "is refused");
    if (GetParam() == Where::LocalFolder) {
        EXPECT_TRUE(linkWorks);
        EXPECT_TRUE(renameWorks);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, SharedFolder, testing::Values(Where::LocalFolder, Where::SambaShare),
                         folders::testName);

} // namespace
