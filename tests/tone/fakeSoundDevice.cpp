// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakeSoundDevice.h"

#include <algorithm>

namespace tonetest {

// Plays a sound device from a script and logs what is done to it. The device counts its calls to
// choose scripted results and writes to a shared record, whose readers lock and return copies, so
// a test can look while the audio thread runs.
std::vector<std::string> FakeDeviceRecord::calls() const
{
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<StereoBlock> FakeDeviceRecord::blocks() const
{
    std::lock_guard lock(mutex_);
    return blocks_;
}

std::vector<int16_t> FakeDeviceRecord::stream() const
{
    std::lock_guard lock(mutex_);
    return stream_;
}

bool FakeDeviceRecord::isOpen() const
{
    std::lock_guard lock(mutex_);
    return open_;
}

bool FakeDeviceRecord::waitForBlocks(std::size_t count, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so blocks queued before the call count as well.
    return changed_.wait_for(lock, limit, [&] { return blocks_.size() >= count; });
}

bool FakeDeviceRecord::waitForCall(const std::string &call, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return std::find(calls_.begin(), calls_.end(), call) != calls_.end(); });
}

// The change runs with the mutex held and must not call the record's public methods, which lock it
// again. Waiters are notified after the lock is released.
void FakeDeviceRecord::note(const std::string &call, const std::function<void()> &change)
{
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        if (change)
            change();
    }
    changed_.notify_all();
}

FakeSoundDevice::FakeSoundDevice(FakeDeviceScript script, std::shared_ptr<FakeDeviceRecord> record)
    : script_(std::move(script))
    , record_(std::move(record))
{
}

bool FakeSoundDevice::open()
{
    const int index = openCalls_++;
    // With failingReopens at 2, the calls with index 1 and 2 fail and index 3 opens. The counters
    // of calls and played blocks carry on across reopens.
    const bool opens = index == 0 ? !script_.openFails : index > script_.failingReopens;
    record_->note(opens ? "open" : "open failed", [&] { record_->open_ = opens; });
    queued_ = 0;
    return opens;
}

bool FakeSoundDevice::queue(const int16_t *block)
{
    const int index = queueCalls_++;
    // The failed call uses up its index, but its block is not recorded and afterQueue is not
    // called.
    if (index == script_.failingQueue) {
        record_->note("queue failed");
        return false;
    }
    record_->note("queue", [&] {
        record_->blocks_.emplace_back(block, block + tone::kStereoSamplesPerBlock);
        record_->stream_.insert(record_->stream_.end(), block, block + tone::kStereoSamplesPerBlock);
    });
    ++queued_;
    if (script_.afterQueue)
        script_.afterQueue(index);
    return true;
}

tone::SoundDevice::Wait FakeSoundDevice::waitPlayed(tone::AutoResetEvent &wake, std::chrono::milliseconds limit)
{
    if (waitCalls_++ == script_.failingWait) {
        record_->note("wait failed");
        return Wait::Failed;
    }
    // With fewer than two blocks queued the wait returns at once and spends nothing of the budget.
    // A caller that alternates queue and waitPlayed with playableBlocks at 3 therefore queues five
    // blocks before a wait blocks.
    if (queued_ < 2)
        return Wait::Played;
    if (played_ < script_.playableBlocks) {
        ++played_;
        --queued_;
        return Wait::Played;
    }
    if (wake.wait(limit))
        return Wait::Woken;
    record_->note("wait timed out");
    return Wait::TimedOut;
}

bool FakeSoundDevice::replaceTail(int frames, const int16_t *block)
{
    record_->note("replace " + std::to_string(frames), [&] {
        std::vector<int16_t> &stream = record_->stream_;
        // A frame holds one sample per channel, hence the product. The min stops the unsigned
        // subtraction from wrapping when more is replaced than the stream holds.
        stream.resize(stream.size() - std::min(stream.size(), std::size_t(frames) * tone::kChannels));
        stream.insert(stream.end(), block, block + tone::kStereoSamplesPerBlock);
    });
    return true;
}

void FakeSoundDevice::reset()
{
    queued_ = 0;
    record_->note("reset");
    if (script_.duringReset)
        script_.duringReset();
}

void FakeSoundDevice::close()
{
    record_->note("close", [this] { record_->open_ = false; });
}

FakeDevice::FakeDevice(FakeDeviceScript script)
    : record(std::make_shared<FakeDeviceRecord>())
{
    // The lambda holds its own script and a share of the record, not this, so it stays valid if
    // the FakeDevice is moved or destroyed. Devices it makes count their calls separately but log
    // to the same record.
    factory = [script = std::move(script), record = record] {
        return std::make_unique<FakeSoundDevice>(script, record);
    };
}

} // namespace tonetest
