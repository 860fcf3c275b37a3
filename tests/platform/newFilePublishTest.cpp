// SPDX-License-Identifier: GPL-3.0-or-later
// A new file in a folder others can write: it appears whole under a free
// name or not at all, and what others planted there (links, files) stays as
// it was. The folder is a local one, the Samba share mounted through FUSE,
// a 1777 folder shared by two users, and a full tmpfs.

#include "safeFiles.h"
#include "folderFixture.h"
#include "smallDisk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using folders::readAll;

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> namesIn(const fs::path &folder)
{
    std::set<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

bool validUtf8(const std::string &text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// Runs job in a child process as another user; its exit code (0: fine).
int runAs(uid_t user, const std::function<int()> &job)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(user, user, user) != 0 ||
            ::setresuid(user, user, user) != 0)
            ::_exit(100);
        ::_exit(job());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

using folders::makeFolder;
using folders::Where;

class PublishIn : public folders::FolderTest
{
};

// On the share hard links and rename without replace are refused, so this
// is where the last way, an exclusive create of the final name, is used.
TEST_P(PublishIn, AppearsWholeAndAClashGetsTheNextNumber)
{
    const std::string stem = "Отчёт Иванов Пётр 9 Б 2027-01-04 10-15-00";
    const std::string pdf(300'000, 'x');
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        const platform::PublishResult result = platform::publishNewFile(folder, stem, ".pdf", pdf + std::to_string(i));
        ASSERT_TRUE(result.ok) << std::strerror(result.error);
        names.push_back(result.fileName);
        EXPECT_EQ(readAll(folder / result.fileName), pdf + std::to_string(i));
    }
    EXPECT_EQ(names, (std::vector<std::string>{stem + ".pdf", stem + " (2).pdf", stem + " (3).pdf"}));
    // No temporary file stays behind.
    EXPECT_EQ(namesIn(folder), std::set<std::string>(names.begin(), names.end()));
}

TEST_P(PublishIn, ALongNameIsCutAtACharacterAndKeepsItsExtension)
{
    std::string stem = "Отчёт ";
    for (int i = 0; i < 133; ++i)
        stem += "Ж";
    // The second time the name clashes and " (2)" must fit as well.
    for (int time = 0; time < 2; ++time) {
        const std::string extension = ".csv";
        const platform::PublishResult result = platform::publishNewFile(folder, stem, extension, "a;b\r\n");
        ASSERT_TRUE(result.ok) << std::strerror(result.error);
        EXPECT_LE(result.fileName.size(), 255u);
        EXPECT_TRUE(result.fileName.ends_with(extension)) << result.fileName;
        EXPECT_TRUE(validUtf8(result.fileName)) << result.fileName;
        EXPECT_EQ(readAll(folder / result.fileName), "a;b\r\n");
    }
    EXPECT_EQ(namesIn(folder).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Folders, PublishIn, testing::Values(Where::LocalFolder, Where::SambaShare),
                         folders::testName);

TEST(Publish, RefusesANameWithAFolderInIt)
{
    const fs::path folder = makeFolder(fs::temp_directory_path());
    for (const auto &[stem, extension] : {std::pair{"../escape", ".csv"}, {"ok", "/x.csv"}, {"", ".csv"}}) {
        const platform::PublishResult result = platform::publishNewFile(folder, stem, extension, "data");
        EXPECT_FALSE(result.ok) << stem << extension;
        EXPECT_EQ(result.error, EINVAL);
    }
    EXPECT_TRUE(namesIn(folder).empty());
    EXPECT_FALSE(platform::publishNewFile((folder / "missing").string(), "a", ".csv", "data").ok);
    fs::remove_all(folder);
}

// A shared report folder as schools set one up (1777), one pupil's lab
// saving into it, and another user who planted a link to the pupil's own
// file and a file of their own at the names the lab will choose.
TEST(Publish, NeverFollowsOrReplacesWhatAnotherUserPlantedInASharedFolder)
{
    REQUIRE_ROOT("a shared folder with two users");
    constexpr uid_t kPupil = 61001, kOther = 61002;
    const fs::path base = makeFolder(fs::temp_directory_path());
    fs::permissions(base, fs::perms(0755));
    const fs::path shared = base / "reports";
    const fs::path privateFolder = base / "pupil";
    fs::create_directory(shared);
    fs::create_directory(privateFolder);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path pupilsOwn = privateFolder / "homework.odt";
    writeFile(pupilsOwn, "pupil's own");
    ASSERT_EQ(::chown(privateFolder.c_str(), kPupil, kPupil), 0);
    ASSERT_EQ(::chown(pupilsOwn.c_str(), kPupil, kPupil), 0);
    ASSERT_EQ(::chmod(privateFolder.c_str(), 0700), 0);

    const std::string stem = "Отчёт Иванов 9 Б 2027-01-04 10-15-00";
    // Where a followed link would create a file the pupil may write.
    const fs::path nowhere = shared / "nowhere";
    ASSERT_EQ(runAs(kOther,
                    [&] {
                        const bool planted =
                            ::symlink(pupilsOwn.c_str(), (shared / (stem + ".csv")).c_str()) == 0 &&
                            ::symlink(nowhere.c_str(), (shared / (stem + " (2).csv")).c_str()) == 0;
                        const int fd = ::open((shared / (stem + " (3).csv")).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                        return planted && fd >= 0 && ::write(fd, "other's", 7) == 7 && ::close(fd) == 0 ? 0 : 1;
                    }),
              0);

    ASSERT_EQ(runAs(kPupil,
                    [&] {
                        const platform::PublishResult result =
                            platform::publishNewFile(shared, stem, ".csv", "the table");
                        return result.ok && result.fileName == stem + " (4).csv" ? 0 : 1;
                    }),
              0);

    EXPECT_EQ(readAll(pupilsOwn), "pupil's own");
    EXPECT_TRUE(fs::is_symlink(shared / (stem + ".csv")));
    EXPECT_TRUE(fs::is_symlink(shared / (stem + " (2).csv")));
    EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere))) << "a dangling link was followed";
    EXPECT_EQ(readAll(shared / (stem + " (3).csv")), "other's");
    EXPECT_EQ(readAll(shared / (stem + " (4).csv")), "the table");
    struct stat made {};
    ASSERT_EQ(::lstat((shared / (stem + " (4).csv")).c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, kPupil);
    EXPECT_EQ(namesIn(shared).size(), 4u);
    fs::remove_all(base);
}

// A nearly full disk: the write fails, the caller hears ENOSPC, and the
// folder holds just what it held before.
TEST(Publish, AFullDiskLeavesTheFolderAsItWas)
{
    const fs::path mountPoint = makeFolder(fs::temp_directory_path());
    const testsupport::SmallDisk disk(mountPoint, 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    writeFile(mountPoint / "earlier.pdf", std::string(20'000, 'e'));

    const platform::PublishResult result =
        platform::publishNewFile(mountPoint, "Отчёт", ".pdf", std::string(200'000, 'x'));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ENOSPC) << std::strerror(result.error);
    EXPECT_EQ(namesIn(mountPoint), std::set<std::string>{"earlier.pdf"});
    EXPECT_EQ(readAll(mountPoint / "earlier.pdf"), std::string(20'000, 'e'));

    // What fits still goes in.
    EXPECT_TRUE(platform::publishNewFile(mountPoint, "Отчёт", ".pdf", "small").ok);
}

// On the share the file is written a second time under its final name; a
// disk with room for one copy only must leave neither copy behind. The
// share's folder on the server is a small tmpfs for this.
TEST(Publish, AFullShareLeavesNoHalfWrittenFile)
{
    const std::string share = testsupport::serviceVariable("INTERFERENCE_TEST_SHARE");
    const std::string served = testsupport::serviceVariable("INTERFERENCE_TEST_SHARE_FOLDER");
    REQUIRE_REAL_SERVICE(!share.empty() && !served.empty(), "the Samba test share");
    const fs::path onServer = makeFolder(served);
    const testsupport::SmallDisk disk(onServer, 64 * 1024);
    REQUIRE_SMALL_DISK(disk);
    ASSERT_EQ(::chmod(onServer.c_str(), 01777), 0);
    const fs::path onShare = fs::path(share) / onServer.filename();

    const platform::PublishResult result =
        platform::publishNewFile(onShare, "Отчёт", ".pdf", std::string(40'000, 'x'));
    EXPECT_FALSE(result.ok) << result.fileName;
    EXPECT_EQ(result.error, ENOSPC) << std::strerror(result.error);
    EXPECT_TRUE(namesIn(onShare).empty());
    EXPECT_TRUE(namesIn(onServer).empty());

    const platform::PublishResult small = platform::publishNewFile(onShare, "Отчёт", ".pdf", "small");
    EXPECT_TRUE(small.ok) << std::strerror(small.error);
    EXPECT_EQ(namesIn(onServer), std::set<std::string>{"Отчёт.pdf"});
}

} // namespace
