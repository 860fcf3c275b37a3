// SPDX-License-Identifier: GPL-3.0-or-later
#include "queuedTone.h"

#include "toneSynthesis.h"

#include <algorithm>
#include <cmath>

namespace tone {

void QueuedTone::add(const QueuedBlock &block)
{
    last_ = (last_ + 1) % kKeptBlocks;
    blocks_[std::size_t(last_)] = block;
    count_ = std::min(count_ + 1, kKeptBlocks);
}

const QueuedBlock &QueuedTone::fromEnd(int index) const
{
    return blocks_[std::size_t((last_ - index + kKeptBlocks) % kKeptBlocks)];
}

bool QueuedTone::endsAt(ChannelPair freq, ChannelPair amp) const
{
    if (count_ == 0)
        return false;
    const QueuedBlock &block = fromEnd(0);
    for (int channel : {kLeft, kRight})
        if (block.freq[channel] != freq[channel] || block.channels[std::size_t(channel)].amp != amp[channel])
            return false;
    return true;
}

int QueuedTone::frames() const
{
    int total = 0;
    for (int i = 0; i < count_; ++i)
        total += fromEnd(i).frames;
    return total;
}

TonePlace QueuedTone::cutBack(int back)
{
    // Whole blocks go first; the block the cut falls in keeps its start.
    while (count_ > 0 && back >= fromEnd(0).frames) {
        back -= fromEnd(0).frames;
        last_ = (last_ - 1 + kKeptBlocks) % kKeptBlocks;
        --count_;
    }
    TonePlace place;
    if (count_ == 0)
        return place;
    QueuedBlock &block = blocks_[std::size_t(last_)];
    block.frames -= back;
    for (std::size_t channel = 0; channel < 2; ++channel) {
        const ChannelStart &start = block.channels[channel];
        // GlideTone's frame k sounds fromAmp + step × (k + 1); the frame cut
        // at goes on from the one before it.
        const double step = double(start.amp - start.fromAmp) / kFramesPerBlock;
        place.time[channel] = advanceRunningTime(start.time, block.frames);
        place.amp[channel] = int32_t(std::lround(start.fromAmp + step * block.frames));
    }
    return place;
}

} // namespace tone
