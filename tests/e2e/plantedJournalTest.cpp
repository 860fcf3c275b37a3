// SPDX-License-Identifier: GPL-3.0-or-later
// Something planted at the journal's name that is no journal file: a FIFO,
// on which an open would wait for ever, and a link to /dev/zero, which
// reads without end. The lab starts all the same, says the journal was set
// aside, and closes cleanly; what was planted stands aside as it was.

#include "labSession.h"

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <thread>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

TEST_F(LabSession, APlantedFifoOrLinkAtTheJournalNeitherStopsTheStartNorIsRead)
{
    const fs::path folder = runtimeFolder / "data/interference";
    const fs::path journal = folder / "journal.json";
    const struct {
        const char *name;
        std::function<void()> plant;
        fs::file_type type;
    } cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); }, fs::file_type::fifo},
        {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", journal); }, fs::file_type::symlink},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        c.plant();
        LabProgram planted(*display, LAB_PROGRAM, labEnvironment(), std::string(LabProgram::kTitle) + "  (");
        ASSERT_TRUE(planted.start({}, 10s)) << "no window within 10 s";
        std::optional<std::string> told;
        for (int waited = 0; !told && waited < 100; ++waited) {
            const auto boxes = display->windowsOf(planted.process().pid(), LabProgram::kTitle,
                                                  TestDisplay::TitleMatch::Exactly);
            if (!boxes.empty())
                told = boxes.front();
            else
                std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(told) << "the lab did not say the journal was set aside";
        ASSERT_TRUE(display->pressKeys(*told, {"Return"}));
        ASSERT_TRUE(planted.close());
        const auto exit = planted.waitForExit(kStopsWithin);
        ASSERT_TRUE(exit) << "the lab did not close";
        EXPECT_TRUE(exit->exitedWith(0));

        std::vector<fs::file_type> aside;
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("journal.broken-"))
                aside.push_back(entry.symlink_status().type());
        }
        EXPECT_EQ(aside, std::vector<fs::file_type>{c.type});
        EXPECT_NE(fs::symlink_status(journal).type(), c.type);
    }
}

} // namespace
} // namespace e2e
