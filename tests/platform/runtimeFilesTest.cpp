// SPDX-License-Identifier: GPL-3.0-or-later
// The lab's folder in the runtime folder, and its files, when someone else
// could have planted things there: the folder is used only when it is the
// user's own and private, and nothing in it is followed, blocked on or
// written through.

#include "modeRecordFile.h"
#include "runtimeFiles.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::RuntimeFolder;

std::string contentOf(const fs::path &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path) << text;
}

class LabFolder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime_.isValid());
        saved_ = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
        ::setenv("XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override
    {
        if (saved_.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
    }

    fs::path runtime() const { return runtime_.path().toStdString(); }
    fs::path folder() const { return runtime() / "interference"; }
    // A file outside the lab's folder that a planted link points at.
    fs::path victim() const { return runtime() / "victim"; }

    QTemporaryDir runtime_;
    std::string saved_;
};

TEST_F(LabFolder, IsMadePrivateAndKeepsItsRecords)
{
    const RuntimeFolder made(RuntimeFolder::Say::Nothing);
    ASSERT_TRUE(made.usable());
    EXPECT_EQ(fs::status(folder()).permissions(), fs::perms::owner_all);

    ASSERT_TRUE(made.replace("record", "1 1280 1024 0\n"));
    EXPECT_EQ(fs::status(folder() / "record").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(made.read("record", 64), "1 1280 1024 0\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder()), {}), 1) << "a temporary file stayed behind";
    EXPECT_TRUE(made.remove("record"));
    EXPECT_EQ(made.read("record", 64), std::nullopt);
}

struct UnusableFolder {
    const char *title;
    std::function<void(const fs::path &folder, const fs::path &runtime)> make;
};

void PrintTo(const UnusableFolder &c, std::ostream *os)
{
    *os << c.title;
}

class UnusableLabFolder : public LabFolder, public testing::WithParamInterface<UnusableFolder> {};

// A record planted in such a folder would otherwise be applied, and the
// lab's own writes go where another user wants them.
TEST_P(UnusableLabFolder, IsNeitherReadNorWritten)
{
    GetParam().make(folder(), runtime());
    const RuntimeFolder planted(RuntimeFolder::Say::Nothing);
    EXPECT_FALSE(planted.usable());
    EXPECT_EQ(planted.read("record", 64), std::nullopt);
    EXPECT_FALSE(planted.replace("record", "1 1024 768 0\n"));
    EXPECT_EQ(contentOf(fs::canonical(folder()) / "record"), "1 1280 720 0\n");
}

void madeWith(const fs::path &folder, mode_t mode)
{
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    writeFile(folder / "record", "1 1280 720 0\n");
}

INSTANTIATE_TEST_SUITE_P(
    Planted, UnusableLabFolder,
    testing::Values(
        UnusableFolder{"OthersMayRead", [](const fs::path &f, const fs::path &) { madeWith(f, 0755); }},
        UnusableFolder{"OthersMayWrite", [](const fs::path &f, const fs::path &) { madeWith(f, 01777); }},
        UnusableFolder{"AnotherUsers",
                       [](const fs::path &f, const fs::path &) {
                           madeWith(f, 0700);
                           ASSERT_EQ(::chown(f.c_str(), ::geteuid() + 4242, ::getegid() + 4242), 0)
                               << "changing a folder's owner needs root";
                       }},
        UnusableFolder{"ALinkToAPrivateFolder",
                       [](const fs::path &f, const fs::path &runtime) {
                           madeWith(runtime / "elsewhere", 0700);
                           fs::create_directory_symlink(runtime / "elsewhere", f);
                       }}),
    [](const testing::TestParamInfo<UnusableFolder> &info) { return std::string(info.param.title); });

TEST_F(LabFolder, FollowsNoLinkInside)
{
    const RuntimeFolder lab(RuntimeFolder::Say::Nothing);
    ASSERT_TRUE(lab.usable());
    writeFile(victim(), "1 1024 768 0\n");
    fs::create_symlink(victim(), folder() / "record");
    // The name of the temporary file this process would write through.
    fs::create_symlink(victim(), folder() / ("other.new-" + std::to_string(::getpid())));

    EXPECT_EQ(lab.read("record", 64), std::nullopt) << "a record was read through a link";
    EXPECT_TRUE(lab.replace("record", "1 1280 1024 0\n"));
    EXPECT_TRUE(lab.replace("other", "1 1280 1024 0\n"));
    EXPECT_EQ(contentOf(victim()), "1 1024 768 0\n");
    EXPECT_FALSE(fs::is_symlink(folder() / "record"));
    EXPECT_EQ(lab.read("record", 64), "1 1280 1024 0\n");
    fs::create_symlink(victim(), folder() / "link.lock");
    EXPECT_EQ(lab.openLockFile("link.lock"), -1);
    EXPECT_EQ(contentOf(victim()), "1 1024 768 0\n");
}

TEST_F(LabFolder, ReadsOnlyRegularFilesOfTheirLimit)
{
    const RuntimeFolder lab(RuntimeFolder::Say::Nothing);
    ASSERT_TRUE(lab.usable());
    ASSERT_EQ(::mkfifo((folder() / "fifo").c_str(), 0600), 0);
    fs::create_directory(folder() / "folder");
    writeFile(folder() / "huge", std::string(65, '1'));
    writeFile(folder() / "full", std::string(64, '1'));

    // With no writer, opening a FIFO to read would wait for good.
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(lab.read("fifo", 64), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    EXPECT_EQ(lab.read("folder", 64), std::nullopt);
    EXPECT_EQ(lab.read("huge", 64), std::nullopt);
    EXPECT_EQ(lab.read("full", 64), std::string(64, '1'));
    EXPECT_EQ(lab.read("missing", 64), std::nullopt);
}

// A watchdog finishing late removes its lab's record while a newer lab
// takes that record over and writes its own: the newer one always stays.
TEST_F(LabFolder, ALateRemovalNeverTakesANewerLabsRecord)
{
    constexpr pid_t kEarlier = 100, kNewer = 200;
    const platform::VideoMode mode{{1280, 1024}, 60020};
    const RuntimeFolder newerLabs(RuntimeFolder::Say::Nothing), watchdogs(RuntimeFolder::Say::Nothing);
    ASSERT_TRUE(newerLabs.usable());
    std::atomic<bool> done{false};
    std::thread lateWatchdog([&] {
        while (!done) {
            platform::removeModeRecordOf(watchdogs, "record", kEarlier);
            std::this_thread::sleep_for(std::chrono::microseconds(20)); // room for the lab to hold the folder
        }
    });
    int lost = 0;
    for (int round = 0; round < 2000; ++round) {
        // The earlier lab's record, found by the newer lab, which then keeps its own.
        ASSERT_TRUE(platform::writeModeRecord(newerLabs, "record", {kEarlier, mode}));
        ASSERT_TRUE(platform::writeModeRecord(newerLabs, "record", {kNewer, mode}));
        const auto kept = newerLabs.read("record", platform::kModeRecordLimit);
        lost += !kept || platform::parseModeRecord(*kept) != platform::ModeRecord{kNewer, mode};
    }
    done = true;
    lateWatchdog.join();
    EXPECT_EQ(lost, 0) << "rounds of 2000 in which the newer lab's record was removed";
}

} // namespace
