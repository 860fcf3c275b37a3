#include "lostDisplayExit.h"

#include "screenMode.h"

#include <cstdlib>
#include <utility>

namespace platform {
namespace {

std::function<void()> *armedCleanUp = nullptr;

extern "C" void onExit()
{
    // Once, should the clean-up itself end up here.
    if (std::function<void()> *cleanUp = std::exchange(armedCleanUp, nullptr)) {
        (*cleanUp)();
        abandonDisplayMode();
    }
}

} // namespace

LostDisplayExit::LostDisplayExit(std::function<void()> cleanUp)
    : cleanUp_(std::move(cleanUp))
{
    // Handlers run in the reverse order of their registration, static
    // destructors included: the display mode must exist before this one.
    displayMode();
    static const bool registered = std::atexit(&onExit) == 0;
    if (registered)
        armedCleanUp = &cleanUp_;
}

LostDisplayExit::~LostDisplayExit()
{
    armedCleanUp = nullptr;
}

} // namespace platform
