// SPDX-License-Identifier: GPL-3.0-or-later
#include "audioPriority.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tone {

namespace {

bool becomeRealTime()
{
    rlimit allowed{};
    int priority = kRealTimePriority;
    // A user without the privilege may still go as high as the limit says.
    if (getrlimit(RLIMIT_RTPRIO, &allowed) == 0 && allowed.rlim_cur != RLIM_INFINITY && geteuid() != 0)
        priority = std::min<int>(priority, int(allowed.rlim_cur));
    if (priority < sched_get_priority_min(SCHED_FIFO))
        return false;
    const sched_param param{.sched_priority = priority};
    // Without SCHED_RESET_ON_FORK: the thread of ALSA's pulse plugin, which
    // plays where no server is reached directly, must inherit the priority.
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

bool raiseNice()
{
    // setpriority on a thread id touches that thread alone.
    const auto thread = id_t(syscall(SYS_gettid));
    const int now = getpriority(PRIO_PROCESS, thread);
    return now > kRaisedNice && setpriority(PRIO_PROCESS, thread, kRaisedNice) == 0;
}

} // namespace

AudioPriority raiseAudioThreadPriority()
{
    if (becomeRealTime())
        return AudioPriority::RealTime;
    return raiseNice() ? AudioPriority::Raised : AudioPriority::Ordinary;
}

} // namespace tone
