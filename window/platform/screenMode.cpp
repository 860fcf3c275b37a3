/*
 * Holds the program's display-mode object and the state of one run, which the save, switch and
 * restore steps share. saveScreenMode() has to come first, since a switch is refused until an
 * original mode is recorded, and restoring does nothing unless a switch succeeded.
 */
#include "screenMode.h"

#include "modeKeeper.h"
#include "serviceSlot.h"

namespace platform {
namespace {

ServiceSlot<DisplayMode> &displayModeSlot()
{
    static ServiceSlot<DisplayMode> slot(&createDisplayMode);
    return slot;
}

struct LabRun {
    std::optional<VideoMode> original;
    bool switched = false;
    bool leaveAlone = false;
};

LabRun &labRun()
{
    static LabRun run;
    return run;
}

// Let go unclosed at an exit without a display, and kept where it can be
// reached, so that no leak check takes it for lost.
DisplayMode *abandonedDisplayMode = nullptr;

// The exact mode, or failing that one of its size.
bool putBack(VideoMode mode)
{
    return displayMode().setMode(mode) || displayMode().setSize(mode.size);
}

} // namespace

DisplayMode &displayMode()
{
    return displayModeSlot().get();
}

std::unique_ptr<DisplayMode> installDisplayMode(std::unique_ptr<DisplayMode> mode)
{
    return displayModeSlot().install(std::move(mode));
}

ScreenSize currentScreenSize()
{
    return displayMode().currentSize().value_or(ScreenSize{});
}

bool SetScreenMode(uint16_t width, uint16_t height)
{
    if (width == 0 || height == 0)
        return false;
    return displayMode().setSize({width, height});
}

ScreenSize saveScreenMode()
{
    LabRun &run = labRun();
    run.original = modeKeeper::takeLeftBehind();
    if (run.original)
        putBack(*run.original);
    else
        run.original = displayMode().currentMode();
    return run.original ? run.original->size : ScreenSize{};
}

bool switchScreenMode(uint16_t width, uint16_t height)
{
    LabRun &run = labRun();
    if (run.leaveAlone || !run.original || run.switched)
        return false;
    // Kept before the switch, so that a run ending between the two still leaves the original mode
    // for takeLeftBehind() to find; a failed switch releases it again.
    modeKeeper::keep(*run.original);
    run.switched = SetScreenMode(width, height);
    if (!run.switched)
        modeKeeper::release();
    return run.switched;
}

void restoreScreenMode()
{
    LabRun &run = labRun();
    if (!run.switched)
        return;
    putBack(*run.original);
    // From here a second call returns early, while original stays set, so another switch is still
    // possible.
    run.switched = false;
    modeKeeper::release();
}

void leaveScreenModeAlone()
{
    labRun().leaveAlone = true;
}

void abandonDisplayMode()
{
    // install(nullptr) empties the slot and release() gives up ownership, so the object's
    // destructor does not run.
    abandonedDisplayMode = displayModeSlot().install(nullptr).release();
}

} // namespace platform
