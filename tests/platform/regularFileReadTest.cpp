// SPDX-License-Identifier: GPL-3.0-or-later
// The capped read of a file anyone may have planted: a regular file up to
// the cap comes back whole; a link, a FIFO, a device or a folder is left
// unread at once, and a file over the cap is not read at all.

#include "safeFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Status = platform::ReadResult::Status;

// Gives each test a new temporary folder to plant things in, so no name is taken beforehand and
// nothing outlives the test.
class RegularFileRead : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X's in place, so it needs a writable string
        // rather than a path.
        std::string made = (fs::temp_directory_path() / "interference-read.XXXXXX").string();
        ASSERT_NE(::mkdtemp(made.data()), nullptr);
        folder = made;
    }
    // remove_all deletes a symbolic link itself, not what it points at, so the planted links are
    // no danger here.
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(RegularFileRead, OnlyARegularFileWithinTheCapIsRead)
{
    constexpr std::size_t kCap = 1000;
    const auto write = [](const fs::path &path, std::size_t size) { std::ofstream(path) << std::string(size, 'j'); };
    const struct {
        const char *name;
        // Left empty when there is nothing to plant and /dev/zero is read directly.
        std::function<void(const fs::path &)> plant;
        Status status;
        // Expected length of the content; 0 for a refused file, so even a partial read fails the
        // case.
        std::size_t bytes;
    } cases[] = {
        {"nothing there", [](const fs::path &) {}, Status::Missing, 0},
        {"an empty file", [&](const fs::path &p) { write(p, 0); }, Status::Ok, 0},
        {"a file at the cap", [&](const fs::path &p) { write(p, kCap); }, Status::Ok, kCap},
        {"a file one byte over", [&](const fs::path &p) { write(p, kCap + 1); }, Status::TooLarge, 0},
        {"a sparse file of 1 TiB", [](const fs::path &p) { std::ofstream(p).close(); fs::resize_file(p, 1ull << 40); },
         Status::TooLarge, 0},
        {"a FIFO", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, Status::NotRegular, 0},
        {"a link to /dev/zero", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }, Status::NotRegular, 0},
        {"a link to a regular file",
         [&](const fs::path &p) {
             // The target is regular and its 10 bytes are well under the cap, so only the link can
             // cause the refusal.
             write(p.string() + ".target", 10);
             fs::create_symlink(p.string() + ".target", p);
         },
         Status::NotRegular, 0},
        {"a link to nowhere", [](const fs::path &p) { fs::create_symlink("/nonexistent/journal", p); },
         Status::NotRegular, 0},
        {"a folder", [](const fs::path &p) { fs::create_directory(p); }, Status::NotRegular, 0},
        {"/dev/zero itself", {}, Status::NotRegular, 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Planted cases get file1, file2 and so on, since mkfifo and create_symlink fail on a name
        // already in use.
        const fs::path path = c.plant ? folder / ("file" + std::to_string(++n)) : fs::path("/dev/zero");
        // Calling an empty std::function would throw.
        if (c.plant)
            c.plant(path);
        const platform::ReadResult read = platform::readRegularFile(path.string(), kCap);
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.bytes, std::string(c.bytes, 'j'));
    }
}

} // namespace
