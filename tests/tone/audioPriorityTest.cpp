// SPDX-License-Identifier: GPL-3.0-or-later
#include <audioPriority.h>

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// Compares what raising the audio thread's priority reports with what the system then says.
// Snapshots of policy, priority and nice value are taken on the thread they describe: the test's
// own before and after, the raised thread's, and that of a thread it starts.
struct Scheduling {
    int policy;
    int priority;
    int nice;
};

Scheduling current()
{
    sched_param param{};
    const int policy = sched_getscheduler(0);
    sched_getparam(0, &param);
    // On Linux the nice value belongs to a thread, so the thread id is passed to read the caller's
    // own.
    return {policy, param.sched_priority, getpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)))};
}

// What the thread says it got is what the system gives it, the thread alone
// gets it, and a thread it starts afterwards inherits it.
TEST(AudioPriority, TheThreadGetsWhatItReportsAndPassesItOn)
{
    const Scheduling before = current();
    tone::AudioPriority got{};
    Scheduling after{}, child{};
    // Both joins finish before the checks, so the results written through the references are
    // complete when read.
    std::thread([&] {
        got = tone::raiseAudioThreadPriority();
        after = current();
        std::thread([&] { child = current(); }).join();
    }).join();
    switch (got) {
    case tone::AudioPriority::RealTime:
        EXPECT_EQ(after.policy, SCHED_FIFO);
        EXPECT_GE(after.priority, 1);
        // A real-time priority below the constant passes too, as long as it is at least 1.
        EXPECT_LE(after.priority, tone::kRealTimePriority);
        break;
    case tone::AudioPriority::Raised:
        EXPECT_EQ(after.policy, SCHED_OTHER);
        EXPECT_EQ(after.nice, tone::kRaisedNice);
        break;
    case tone::AudioPriority::Ordinary:
        EXPECT_EQ(after.policy, before.policy);
        EXPECT_EQ(after.nice, before.nice);
        break;
    }
    EXPECT_EQ(child.policy, after.policy);
    EXPECT_EQ(child.priority, after.priority);
    const Scheduling here = current();
    EXPECT_EQ(here.policy, before.policy) << "the caller's own thread changed";
    EXPECT_EQ(here.nice, before.nice);
}

} // namespace
