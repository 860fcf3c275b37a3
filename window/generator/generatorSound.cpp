// SPDX-License-Identifier: GPL-3.0-or-later
#include "generator/generatorSound.h"

bool GeneratorSound::start(tone::DeviceCheck device)
{
    // Ends a previous thread that may still be stopping before the running
    // times are reset for the new one.
    return device != tone::DeviceCheck::NoThread && tone::startServiceThread(m_thread, m_channels, m_output.makeDevice);
}

void GeneratorSound::terminate()
{
    if (m_thread)
        m_thread->Terminate();
}
