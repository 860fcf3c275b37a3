// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadedLibrary.h"

#include <dlfcn.h>

namespace tone {

// Wraps the dynamic loader, keeping each library's symbols local, so later lookups must pass its
// handle.
void *openLibrary(const char *file)
{
    return dlopen(file, RTLD_NOW | RTLD_LOCAL);
}

void *librarySymbol(void *handle, const char *name)
{
    return dlsym(handle, name);
}

} // namespace tone
