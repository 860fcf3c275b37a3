// SPDX-License-Identifier: GPL-3.0-or-later
// What the lab keeps between runs cannot leave the display wrong or be
// turned against it: records left by a crash or planted, a runtime folder
// that is missing, shared or another user's, a stranger holding the lab's
// lock, a watchdog killed under it, a stop the window never answers. The
// display starts each test at 1280 x 1024 at 75 Hz and must end there (or
// at the mode it had), with no file outside the lab's folder changed.

#include "labSession.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {
namespace {

using namespace testsupport;
namespace fs = std::filesystem;

// The key the tests give the test server, which names its records.
constexpr const char *kServerKey = "0123456789abcdef0123456789abcdef";
// A record that, if read, would switch the display: it names a mode the
// screen offers, other than the one it starts at.
constexpr const char *kBait = "1 1024 768 0\n";
// Someone else's user id, for what another user plants.
constexpr int kStranger = 4242;

std::string contentOf(const fs::path &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path &path, const std::string &text)
{
    std::ofstream(path) << text;
}

std::size_t countOf(const std::string &text, const std::string &part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class DisplayGuard : public LabAtTheStartMode {
protected:
    void SetUp() override
    {
        LabAtTheStartMode::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(runCommand({"xprop", "-root", "-f", "_INTERFERENCE_LAB_SERVER", "8s", "-set",
                                "_INTERFERENCE_LAB_SERVER", kServerKey},
                               display->environment())
                        .succeeded());
        std::string outside = (fs::temp_directory_path() / "interference-e2e-outside.XXXXXX").string();
        ASSERT_NE(::mkdtemp(outside.data()), nullptr);
        outside_ = outside;
    }
    void TearDown() override
    {
        LabSession::TearDown();
        if (!outside_.empty())
            fs::remove_all(outside_);
    }

    fs::path labFolder() const { return runtimeFolder / "interference"; }
    fs::path record() const { return labFolder() / (std::string("display-x11-") + kServerKey + ".mode"); }
    // A file outside the lab's folder, which nothing the lab does may change.
    fs::path victim() const { return outside_ / "victim"; }

    // Starts the lab with its errors captured, and opens the bench.
    void launchOnTheBench(const Environment &environment = {}, const std::vector<std::string> &arguments = {})
    {
        ASSERT_TRUE(lab->launch(environment, arguments, ChildProcess::Capture::OutputAndErrors));
        ASSERT_TRUE(lab->waitForWindow()) << "the lab's window did not appear";
        ASSERT_TRUE(lab->click(labControls::kExperimentButton));
    }
    // Clicks "Закрыть" and returns what the lab said on its way.
    std::string closeAndCollect()
    {
        EXPECT_TRUE(lab->close());
        const auto exit = lab->waitForExit(kStopsWithin);
        EXPECT_TRUE(exit && exit->exitedWith(0));
        return lab->process().readAll(1s);
    }

    fs::path outside_;
};

struct Planting {
    const char *title;
    std::function<void(const fs::path &runtime, const fs::path &folder, const fs::path &record,
                       const fs::path &victim)>
        plant;
    // What the lab says once about its folder; empty when it is its own.
    const char *saysOnce = "";
};

void PrintTo(const Planting &p, std::ostream *os)
{
    *os << p.title;
}

void privateFolderWith(const fs::path &folder, const fs::path &record, const std::string &text)
{
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    writeFile(record, text);
}

// A record of this text in the lab's own folder.
auto recordSaying(const char *text)
{
    return [text](const fs::path &, const fs::path &folder, const fs::path &record, const fs::path &) {
        privateFolderWith(folder, record, text);
    };
}

class PlantedRecord : public DisplayGuard, public testing::WithParamInterface<Planting> {};

// Whatever was found, the lab switches for its run and puts back the mode
// the screen ran before it.
TEST_P(PlantedRecord, TheLabPutsBackTheModeItFound)
{
    writeFile(victim(), kBait);
    GetParam().plant(runtimeFolder, labFolder(), record(), victim());
    if (HasFatalFailure())
        return;

    launchOnTheBench();
    EXPECT_EQ(display->size(), kLabSize);
    const std::string said = closeAndCollect();
    expectModeWithin(kStartModeAt75Hz, 0ms);
    EXPECT_EQ(contentOf(victim()), kBait) << "a file outside the lab's folder changed";
    if (*GetParam().saysOnce) {
        EXPECT_EQ(countOf(said, GetParam().saysOnce), 1u) << said;
    }

    // Nor does the run leave anything that misleads the next one.
    runNextLab(kStartModeAt75Hz);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PlantedRecord,
    testing::Values(
        Planting{"AModeTheScreenLacks", recordSaying("1 1234 567 0\n")},
        Planting{"NegativeSizes", recordSaying("1 -1024 -768 0\n")},
        Planting{"SizesBeyondSixteenBits", recordSaying("1 66560 66304 0\n")},
        Planting{"Garbage", recordSaying("\x7f" "ELF\1\1\1")},
        // Opening it to read would wait for a writer, before any window.
        Planting{"AFifo",
                 [](auto &, auto &folder, auto &record, auto &) {
                     ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
                     ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
                 }},
        Planting{"ALinkToARecordElsewhere",
                 [](auto &, auto &folder, auto &record, auto &victim) {
                     ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
                     fs::create_symlink(victim, record);
                 }},
        Planting{"AFolderOthersMayRead",
                 [](auto &, auto &folder, auto &record, auto &) {
                     privateFolderWith(folder, record, kBait);
                     ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
                 },
                 "is not a folder of the user's own with mode 0700"},
        // A runtime folder everyone may write, as /tmp: another user made
        // the lab's folder there first and planted links to the lab's
        // records and their temporary files.
        Planting{"AnotherUsersFolderInASharedOne",
                 [](auto &runtime, auto &folder, auto &record, auto &victim) {
                     ASSERT_EQ(::chmod(runtime.c_str(), 01777), 0);
                     const std::string stranger = std::to_string(kStranger);
                     const std::string script = "mkdir -m 777 \"$1\" && ln -s \"$3\" \"$2\" && ln -s \"$3\" \"$2.new\"";
                     ASSERT_TRUE(runCommand({"setpriv", "--reuid=" + stranger, "--regid=" + stranger,
                                             "--clear-groups", "sh", "-c", script, "sh", folder.string(),
                                             record.string(), victim.string()})
                                     .succeeded())
                         << "setpriv could not act as another user";
                     ASSERT_EQ(fs::status(folder).permissions() & fs::perms::others_write, fs::perms::others_write);
                 },
                 "is not a folder of the user's own with mode 0700"}),
    [](const testing::TestParamInfo<Planting> &info) { return std::string(info.param.title); });

// A mode of a size the screen offers no other way: once it is gone, no
// restore can bring the display back to it.
constexpr const char *kOwnMode = "1200x1000_own";
constexpr DisplaySize kOwnSize{1200, 1000};

class FailedRestore : public DisplayGuard {
protected:
    void SetUp() override
    {
        DisplayGuard::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        output_ = outputName();
        ASSERT_FALSE(output_.empty());
        ASSERT_TRUE(xrandr({"--newmode", kOwnMode, "100.00", "1200", "1248", "1376", "1560", "1000", "1003", "1013",
                            "1038", "+hsync", "+vsync"}));
        addOwnMode();
        ASSERT_TRUE(display->setMode(kOwnMode));
    }
    void TearDown() override
    {
        if (display && display->answers()) {
            display->setMode(kStartMode);
            xrandr({"--delmode", output_, kOwnMode});
            xrandr({"--rmmode", kOwnMode});
        }
        DisplayGuard::TearDown();
    }

    bool xrandr(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "xrandr");
        return runCommand(arguments, display->environment()).succeeded();
    }
    void addOwnMode() const { ASSERT_TRUE(xrandr({"--addmode", output_, kOwnMode})); }
    void removeOwnMode() const
    {
        ASSERT_TRUE(xrandr({"--delmode", output_, kOwnMode}));
    }

    std::string outputName() const
    {
        const std::string listing = runCommand({"xrandr", "--current"}, display->environment()).output;
        const std::size_t connected = listing.find(" connected");
        if (connected == std::string::npos)
            return {};
        const std::size_t start = listing.rfind('\n', connected);
        return listing.substr(start == std::string::npos ? 0 : start + 1,
                              connected - (start == std::string::npos ? 0 : start + 1));
    }

    std::string output_;
};

// The screen stops offering the original mode while the lab runs (a
// projector unplugged): the lab says it could not put it back, and the
// record stays, so that a start once the mode is back restores it.
TEST_F(FailedRestore, KeepsTheRecordAndSaysSo)
{
    launchOnTheBench();
    EXPECT_EQ(display->size(), kLabSize);
    removeOwnMode();

    const std::string said = closeAndCollect();
    EXPECT_EQ(countOf(said, "could not put the display mode 1200x1000 back"), 1u) << said;
    EXPECT_EQ(display->size(), kLabSize);
    // The watchdog, which tried again once the lab had gone, keeps it too.
    std::this_thread::sleep_for(500ms);
    const std::string kept = contentOf(record());
    EXPECT_NE(kept.find(" 1200 1000 "), std::string::npos) << "the record is \"" << kept << '"';

    addOwnMode();
    runNextLab(kOwnMode);
    EXPECT_FALSE(fs::exists(record()));
}

// --keep-display reads no record, as it switches nothing.
TEST_F(DisplayGuard, KeepDisplayLeavesTheModeAndARecordAlone)
{
    privateFolderWith(labFolder(), record(), kBait);
    ASSERT_TRUE(lab->launch({}, {"--keep-display"}));
    ASSERT_TRUE(lab->waitForWindow()) << "the lab's window did not appear";
    expectModeWithin(kStartModeAt75Hz, 0ms);
    ASSERT_TRUE(lab->close());
    const auto exit = lab->waitForExit(kStopsWithin);
    ASSERT_TRUE(exit && exit->exitedWith(0));
    expectModeWithin(kStartModeAt75Hz, 0ms);
    EXPECT_EQ(contentOf(record()), kBait);
}

struct SecondStart {
    const char *title;
    // How each lab is started: the program before the lab's own path.
    std::vector<std::string> first, second;
    Environment environment;
};

void PrintTo(const SecondStart &s, std::ostream *os)
{
    *os << s.title;
}

class OneLabPerServer : public DisplayGuard, public testing::WithParamInterface<SecondStart> {
protected:
    // A runtime folder mounted read-only for the program that follows.
    std::vector<std::string> readOnly() const
    {
        return {"unshare", "--mount", "sh", "-c", "mount --bind -o ro \"$0\" \"$0\" && exec \"$@\"",
                runtimeFolder.string()};
    }
};

// Whatever the runtime folder or DISPLAY's spelling, the second start shows
// the first lab, and the first one's end puts back the mode it found.
TEST_P(OneLabPerServer, ASecondStartLeavesTheFirstLabAndTheMode)
{
    const auto started = [&](const std::vector<std::string> &before, LabProgram &program) {
        std::vector<std::string> arguments(before.begin() + 1, before.end());
        arguments.push_back(LAB_PROGRAM);
        return program.launch(GetParam().environment, arguments);
    };
    std::vector<std::string> first = GetParam().first, second = GetParam().second;
    if (first.empty())
        first = second = readOnly();

    LabProgram one(*display, first.front(), labEnvironment());
    ASSERT_TRUE(started(first, one));
    ASSERT_TRUE(one.waitForWindow()) << "the first lab's window did not appear";
    EXPECT_EQ(display->size(), kLabSize);

    LabProgram two(*display, second.front(), labEnvironment());
    ASSERT_TRUE(started(second, two));
    const auto exit = two.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "a second lab runs on the display";
    EXPECT_TRUE(exit->exitedWith(0)) << "exit code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display->size(), kLabSize);

    ASSERT_TRUE(one.close());
    ASSERT_TRUE(one.waitForExit(kStopsWithin));
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, OneLabPerServer,
    testing::Values(SecondStart{"NoRuntimeFolder", {"env", "-u", "XDG_RUNTIME_DIR"}, {"env", "-u", "XDG_RUNTIME_DIR"}, {}},
                    SecondStart{"AReadOnlyRuntimeFolder", {}, {}, {}},
                    SecondStart{"TwoNamesOfOneDisplay", {"env"}, {"sh", "-c", "DISPLAY=unix$DISPLAY exec \"$0\""}, {}}),
    [](const testing::TestParamInfo<SecondStart> &info) { return std::string(info.param.title); });

// A watchdog killed under the lab is reaped at once, not left a zombie for
// the lab's whole run, and the lab says once that the display is unguarded.
TEST_F(DisplayGuard, AKilledWatchdogIsReapedAndSaidOnce)
{
    launchOnTheBench();
    const pid_t watchdog = watchdogOf(lab->process().pid());
    ASSERT_NE(watchdog, 0) << "no watchdog runs beside the lab";
    ASSERT_EQ(::kill(watchdog, SIGKILL), 0);
    EXPECT_TRUE(goneWithin(watchdog, 2s)) << "the killed watchdog stays a zombie";
    const std::string said = closeAndCollect();
    expectModeWithin(kStartModeAt75Hz, 0ms);
    EXPECT_EQ(countOf(said, "the display-mode watchdog has ended"), 1u) << said;
}

// A stranger holds the lab's selection and names a window that is not the
// lab's: a second start leaves that window as it is.
class StrangerHoldsTheLock : public DisplayGuard, public testing::WithParamInterface<const char *> {};

TEST_P(StrangerHoldsTheLock, ItsWindowIsNotRaised)
{
    ChildProcess holder;
    ASSERT_TRUE(holder.start({LAB_LOCK_HOLDER, GetParam()}, display->environment(), ChildProcess::Capture::Output));
    const auto hidden = holder.readLine(5s);
    ASSERT_TRUE(hidden && !hidden->empty()) << "the holder did not take the selection";

    ASSERT_TRUE(lab->launch({}, {}, ChildProcess::Capture::OutputAndErrors));
    const auto exit = lab->waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "a lab runs beside the one the selection's holder claims to be";
    EXPECT_TRUE(exit->exitedWith(0));
    const std::string said = lab->process().readAll(1s);
    EXPECT_NE(said.find("is not the lab's"), std::string::npos) << said;
    const std::string shown = runCommand({"xwininfo", "-id", *hidden}, display->environment()).output;
    EXPECT_NE(shown.find("Map State: IsUnMapped"), std::string::npos) << shown;
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

INSTANTIATE_TEST_SUITE_P(Windows, StrangerHoldsTheLock, testing::Values("--foreign", "--own"),
                         [](const testing::TestParamInfo<const char *> &info) {
                             return std::string(info.param) == "--own" ? "ItsOwnOfAnotherClass"
                                                                       : "AnotherProcesss";
                         });

// The lab started where no thread can be made, so that it never answers a
// stop (Qt waits for good for a thread it cannot make): one SIGTERM still
// ends it.
TEST_F(DisplayGuard, AStopTheWindowNeverAnswersEndsTheLab)
{
    LabProgram starved(*display, LAB_PROGRAM, labEnvironment());
    ASSERT_TRUE(starved.launch({std::string("LD_PRELOAD=") + NO_NEW_THREADS}));
    std::this_thread::sleep_for(3s);
    ASSERT_FALSE(starved.waitForExit(0ms)) << "the lab ended at start";
    ASSERT_TRUE(starved.sendSignal(SIGTERM));
    const auto exit = starved.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "one SIGTERM did not end the lab";
    EXPECT_EQ(exit->signal, SIGTERM);
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

// The window's thread hangs (held here by ptrace, as a wait inside Qt
// would hold it) with the display switched: one SIGTERM still puts the
// mode back, through the watchdog, and ends the lab.
TEST_F(DisplayGuard, AStopTheHungWindowNeverAnswersStillPutsTheModeBack)
{
    launchOnTheBench();
    EXPECT_EQ(display->size(), kLabSize);
    const pid_t pid = lab->process().pid();
    // The thread whose id is the process's is the one running the event loop.
    ASSERT_EQ(::ptrace(PTRACE_SEIZE, pid, nullptr, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(::ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr), 0) << std::strerror(errno);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, __WALL), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the window's thread did not stop";

    ASSERT_TRUE(lab->sendSignal(SIGTERM));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(display->size(), kLabSize) << "the mode came back before the answer was due";
    const auto exit = lab->waitForExit(kStopsWithin);
    ASSERT_TRUE(exit) << "one SIGTERM did not end the lab";
    EXPECT_EQ(exit->signal, SIGTERM);
    expectModeWithin(kStartModeAt75Hz, 0ms);
}

// Under limits where no thread can be made for the tone, switching the
// generator on says the sound device failed and leaves it off; the lab
// goes on.
class NoThreadForTheTone : public LabWithSound {};

TEST_F(NoThreadForTheTone, TheGeneratorStaysOffAndTheLabGoesOn)
{
#if INTERFERENCE_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer cannot run within an address-space limit";
#endif
    LabProgram limited(*display, "prlimit", labEnvironment());
    ASSERT_TRUE(limited.launch({}, {"--stack=" + std::to_string(100'000 * 1024),
                                    "--as=" + std::to_string(500'000 * 1024), LAB_PROGRAM}));
    ASSERT_TRUE(limited.waitForWindow()) << "the lab's window did not appear";
    ASSERT_TRUE(limited.click(labControls::kExperimentButton));
    // Every one of three switch-ons must show the message: a generator left
    // on, or a device check left waiting (which then answers "no device" and
    // leaves the switch on), would go off at a later click with no message.
    for (int switchOn = 1; switchOn <= 3; ++switchOn) {
        ASSERT_TRUE(limited.click(labControls::kSwitchButton));
        const auto message = limited.deviceMessage(kHeardWithin);
        ASSERT_TRUE(message) << "no \"Ошибка аудиоустройства\" at switch-on " << switchOn;
        ASSERT_TRUE(limited.dismissDeviceMessage(*message));
        ASSERT_FALSE(limited.waitForExit(0ms)) << "the lab ended";
    }
    expectSilence(recorder);
    ASSERT_TRUE(limited.close());
    const auto exit = limited.waitForExit(kStopsWithin);
    ASSERT_TRUE(exit);
    EXPECT_TRUE(exit->exitedWith(0)) << "exit code " << exit->code << ", signal " << exit->signal;
    EXPECT_EQ(display->size(), kStartSize);
}

} // namespace
} // namespace e2e
