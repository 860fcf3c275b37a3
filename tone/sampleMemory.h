// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio thread's sample memory: one block of 32768 bytes rounded up to
// whole pages, mapped for the thread's life. It holds both stereo buffers the
// device plays from and the two channel blocks they are mixed from.

#include "toneSynthesis.h"

#include <cstddef>
#include <cstdint>

namespace tone {

class SampleMemory {
public:
    static constexpr std::size_t kBytes = 32768;
    static constexpr std::size_t kStereoBuffer0 = 0;
    static constexpr std::size_t kStereoBuffer1 = 8192;
    static constexpr std::size_t kLeftChannel = 16384;
    static constexpr std::size_t kRightChannel = 20480;

    static_assert(kStereoBuffer1 - kStereoBuffer0 == kStereoBlockBytes);
    static_assert(kLeftChannel - kStereoBuffer1 == kStereoBlockBytes);
    static_assert(kRightChannel - kLeftChannel == kChannelBlockBytes);
    static_assert(kRightChannel + kChannelBlockBytes <= kBytes);

    SampleMemory();
    ~SampleMemory();
    SampleMemory(const SampleMemory &) = delete;
    SampleMemory &operator=(const SampleMemory &) = delete;

    // False when the system gave no memory.
    bool isValid() const { return base_ != nullptr; }
    std::size_t size() const { return size_; }

    int16_t *stereoBuffer(int index) { return at(index == 0 ? kStereoBuffer0 : kStereoBuffer1); }
    int16_t *leftChannel() { return at(kLeftChannel); }
    int16_t *rightChannel() { return at(kRightChannel); }

private:
    int16_t *at(std::size_t offset) { return reinterpret_cast<int16_t *>(static_cast<char *>(base_) + offset); }

    std::size_t size_;
    void *base_;
};

} // namespace tone
