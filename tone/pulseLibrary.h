// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libpulse, loaded when the lab first looks for a sound server instead of
// when it starts: the library brings some seventeen more (libsndfile and
// the FLAC, Vorbis, Opus and MP3 codecs), which a window that has not
// sounded yet does without.

#include "loadedLibrary.h"

#include <pulse/pulseaudio.h>

namespace tone {

#define TONE_PULSE_FUNCTIONS(F) \
    F(pa_mainloop_new) F(pa_mainloop_free) F(pa_mainloop_get_api) F(pa_mainloop_set_poll_func) \
    F(pa_mainloop_prepare) F(pa_mainloop_poll) F(pa_mainloop_dispatch) \
    F(pa_proplist_new) F(pa_proplist_free) \
    F(pa_context_new_with_proplist) F(pa_context_connect) F(pa_context_get_state) \
    F(pa_context_disconnect) F(pa_context_unref) \
    F(pa_stream_new) F(pa_stream_connect_playback) F(pa_stream_get_state) F(pa_stream_writable_size) \
    F(pa_stream_write) F(pa_stream_update_timing_info) F(pa_stream_get_timing_info) \
    F(pa_stream_flush) F(pa_stream_disconnect) F(pa_stream_unref) \
    F(pa_operation_cancel) F(pa_operation_unref)

TONE_LOADED_LIBRARY(PulseLibrary, TONE_PULSE_FUNCTIONS);

// libpulse.so.0, or nullptr when it is not installed or incomplete.
inline const PulseLibrary *pulseLibrary()
{
    return loadedLibrary<PulseLibrary>("libpulse.so.0");
}

} // namespace tone
