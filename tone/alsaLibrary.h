// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libasound, loaded when the lab first falls back to ALSA (no sound server
// answered) instead of when it starts.

#include "loadedLibrary.h"

#include <alsa/asoundlib.h>

namespace tone {

#define TONE_ALSA_FUNCTIONS(F) \
    F(snd_lib_error_set_handler) F(snd_config_update_r) F(snd_config_delete) F(snd_config_update_free) \
    F(snd_pcm_open_lconf) F(snd_pcm_close) F(snd_pcm_drop) F(snd_pcm_recover) F(snd_pcm_avail) \
    F(snd_pcm_writei) F(snd_pcm_poll_descriptors) \
    F(snd_pcm_hw_params_sizeof) F(snd_pcm_hw_params_any) F(snd_pcm_hw_params_set_access) \
    F(snd_pcm_hw_params_set_format) F(snd_pcm_hw_params_set_channels) F(snd_pcm_hw_params_set_rate) \
    F(snd_pcm_hw_params_set_period_size_near) F(snd_pcm_hw_params_set_buffer_size_near) \
    F(snd_pcm_hw_params) F(snd_pcm_hw_params_get_buffer_size) \
    F(snd_pcm_sw_params_sizeof) F(snd_pcm_sw_params_current) F(snd_pcm_sw_params_set_start_threshold) \
    F(snd_pcm_sw_params)

TONE_LOADED_LIBRARY(AlsaLibrary, TONE_ALSA_FUNCTIONS);

// libasound.so.2, or nullptr when it is not installed or incomplete.
inline const AlsaLibrary *alsaLibrary()
{
    return loadedLibrary<AlsaLibrary>("libasound.so.2");
}

} // namespace tone
