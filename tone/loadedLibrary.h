// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library the lab loads when it first needs it instead of when it
// starts, as a struct of pointers that keep the functions' own names.
//
// A library's header lists its functions in an X-macro and declares the
// struct with TONE_LOADED_LIBRARY(Type, FUNCTIONS); its accessor returns
// loadedLibrary<Type>("libname.so.N").

namespace tone {

// The library opened with all its symbols bound, or null.
void *openLibrary(const char *file);
void *librarySymbol(void *handle, const char *name);

template <typename Function>
bool resolveFunction(void *handle, const char *name, Function *&pointer)
{
    pointer = reinterpret_cast<Function *>(librarySymbol(handle, name));
    return pointer != nullptr;
}

// Loaded by the first call (from any thread) and kept, since threads the
// library started may still run; nullptr when it is not installed or lacks
// one of the functions.
template <typename Library>
const Library *loadedLibrary(const char *file)
{
    static Library library;
    static const bool loaded = [&] {
        void *handle = openLibrary(file);
        return handle && library.resolve(handle);
    }();
    return loaded ? &library : nullptr;
}

} // namespace tone

#define TONE_LIBRARY_POINTER(name) decltype(&::name) name = nullptr;
#define TONE_LIBRARY_RESOLVE(name) && ::tone::resolveFunction(handle, #name, name)

// A struct with one pointer for each function FUNCTIONS lists, typed and
// named as the library's header declares it, and resolve(handle), which
// fills them and says whether the library had them all.
#define TONE_LOADED_LIBRARY(Type, FUNCTIONS) \
    struct Type { \
        FUNCTIONS(TONE_LIBRARY_POINTER) \
        bool resolve(void *handle) { return true FUNCTIONS(TONE_LIBRARY_RESOLVE); } \
    }
