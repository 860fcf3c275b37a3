// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulseLibrary.h"

#include <dlfcn.h>

namespace tone {
namespace {

bool load(PulseLibrary &library)
{
    void *handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    bool complete = true;
#define TONE_PULSE_RESOLVE(name) \
    library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, #name)); \
    complete = complete && library.name;
    TONE_PULSE_FUNCTIONS(TONE_PULSE_RESOLVE)
#undef TONE_PULSE_RESOLVE
    // Once loaded it stays: threads the library started may still run.
    return complete;
}

} // namespace

const PulseLibrary *pulseLibrary()
{
    static PulseLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

} // namespace tone
