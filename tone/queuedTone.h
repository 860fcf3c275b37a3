// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blocks a sound device holds, as far as the audio thread needs them to
// write over the queue's tail: where each block's tone started in each
// channel, so that the tone at any queued frame can be told and a new block
// can go on from there without a seam.

#include "channelSettings.h"

#include <array>
#include <cstdint>

namespace tone {

// One channel of a queued block: its running time at the first frame, and
// the amplitude it glided from and to (the same when it did not glide).
struct ChannelStart {
    double time = 0;
    int32_t fromAmp = 0;
    int32_t amp = 0;
};

struct QueuedBlock {
    ChannelPair freq;
    std::array<ChannelStart, 2> channels;
    int frames = 0; // of it still held: the last kept may have lost its end
};

// Where the tone stands at a frame: the running time and the amplitude the
// frame's glide had reached, per channel.
struct TonePlace {
    std::array<double, 2> time{};
    std::array<int32_t, 2> amp{};
};

class QueuedTone {
public:
    // Enough for the longest queue a device keeps, and a block beyond it.
    static constexpr int kKeptBlocks = 9;

    void clear() { count_ = 0; }
    void add(const QueuedBlock &block);
    // The frequency and amplitude the last block ended at; none when empty.
    bool endsAt(ChannelPair freq, ChannelPair amp) const;
    // How many of the last frames are known.
    int frames() const;
    // Forgets the last `back` frames (at most frames()) and tells where the
    // tone stood at the first of them.
    TonePlace cutBack(int back);

private:
    const QueuedBlock &fromEnd(int index) const;

    std::array<QueuedBlock, kKeptBlocks> blocks_{};
    int last_ = 0;  // index of the newest block
    int count_ = 0; // blocks kept
};

} // namespace tone
