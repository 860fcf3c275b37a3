// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound device for deterministic tests of the audio thread. It keeps a copy
// of every queued block and a log of the calls in a record the test holds;
// blocks "play" at once until a budget runs out, and then a wait lasts until
// the thread's wake event is set or the wait's own limit passes.

#include <soundDevice.h>
#include <toneSynthesis.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tonetest {

struct FakeDeviceScript {
    bool openFails = false;
    int failingReopens = 0; // opens after the first that fail, before one succeeds
    int failingQueue = -1; // index of the queue call that fails
    int failingWait = -1;  // index of the wait call that fails
    int playableBlocks = 0;
    // What replaceableFrames() answers; 0 for a device that cannot replace.
    int replaceableFrames = 0;
    // Called on the audio thread after the block with this index was queued.
    std::function<void(int index)> afterQueue = {};
    // Called on the audio thread inside reset, after the call was logged.
    std::function<void()> duringReset = {};
};

using StereoBlock = std::vector<int16_t>;

class FakeDeviceRecord {
public:
    std::vector<std::string> calls() const;
    std::vector<StereoBlock> blocks() const;
    // What would play: every queued block in order, a replaced tail cut off.
    std::vector<int16_t> stream() const;
    bool isOpen() const;
    // Waits until at least `count` blocks were queued.
    bool waitForBlocks(std::size_t count, std::chrono::milliseconds limit) const;
    // Waits until `call` was logged.
    bool waitForCall(const std::string &call, std::chrono::milliseconds limit) const;

private:
    friend class FakeSoundDevice;
    // Logs a call and makes `change` to the record under the same lock.
    void note(const std::string &call, const std::function<void()> &change = {});

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> calls_;
    std::vector<StereoBlock> blocks_;
    std::vector<int16_t> stream_;
    bool open_ = false;
};

class FakeSoundDevice final : public tone::SoundDevice {
public:
    FakeSoundDevice(FakeDeviceScript script, std::shared_ptr<FakeDeviceRecord> record);

    bool open() override;
    bool queue(const int16_t *block) override;
    Wait waitPlayed(tone::AutoResetEvent &wake, std::chrono::milliseconds limit) override;
    int replaceableFrames() override { return script_.replaceableFrames; }
    bool replaceTail(int frames, const int16_t *block) override;
    void reset() override;
    void close() override;

private:
    FakeDeviceScript script_;
    std::shared_ptr<FakeDeviceRecord> record_;
    int openCalls_ = 0;
    int queueCalls_ = 0;
    int waitCalls_ = 0;
    int queued_ = 0;
    int played_ = 0;
};

// A factory for the thread, and the record to look at.
struct FakeDevice {
    explicit FakeDevice(FakeDeviceScript script = {});
    tone::SoundDeviceFactory factory;
    std::shared_ptr<FakeDeviceRecord> record;
};

} // namespace tonetest
