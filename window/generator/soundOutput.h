// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the generator's switch needs of the sound system: the check that an
// output device exists, and the device the audio thread plays on. The
// window's tests hand in fakes; the program uses the system's default output.

#include "soundDevice.h"

#include <functional>

struct SoundOutput {
    std::function<tone::DeviceCheck()> checkDevice = [] { return tone::checkOutputDevice(); };
    tone::SoundDeviceFactory makeDevice = tone::makeDefaultSoundDevice;
};
