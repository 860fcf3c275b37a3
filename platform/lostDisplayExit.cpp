// SPDX-License-Identifier: GPL-3.0-or-later
#include "lostDisplayExit.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

std::function<void()> *armedCleanUp = nullptr;

extern "C" void onExit()
{
    // Once, should the clean-up itself end up here.
    if (std::function<void()> *cleanUp = std::exchange(armedCleanUp, nullptr))
        (*cleanUp)();
}

} // namespace

LostDisplayExit::LostDisplayExit(std::function<void()> cleanUp)
    : cleanUp_(std::move(cleanUp))
{
    static const bool registered = std::atexit(&onExit) == 0;
    if (registered)
        armedCleanUp = &cleanUp_;
}

LostDisplayExit::~LostDisplayExit()
{
    armedCleanUp = nullptr;
}

} // namespace platform
