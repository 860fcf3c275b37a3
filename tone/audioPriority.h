// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio thread's scheduling. Beside a busy loop on every core, a thread
// of ordinary priority can wait tens of milliseconds for a processor, and
// the sound server then plays silence where the next block should have been.
// So the thread asks for a real-time priority, which a desktop grants within
// the user's limits (RLIMIT_RTPRIO, as set for the audio group or by a
// session's limits), and otherwise for the highest ordinary priority the
// user may take (RLIMIT_NICE). Threads it starts later, such as the sound
// library's own, inherit what it got.

namespace tone {

enum class AudioPriority {
    RealTime, // SCHED_FIFO at kRealTimePriority, or the highest allowed below it
    Raised,   // SCHED_OTHER at a lower nice value than the process's
    Ordinary, // nothing could be raised
};

// Low among real-time priorities: the sound server's own threads, which
// must run before ours, use higher ones.
constexpr int kRealTimePriority = 10;
// A nice value as a desktop gives its sound servers' ordinary threads.
constexpr int kRaisedNice = -11;

// Raises the priority of the calling thread, as far as the system allows.
AudioPriority raiseAudioThreadPriority();

} // namespace tone
