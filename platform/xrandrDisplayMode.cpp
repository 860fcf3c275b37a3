// SPDX-License-Identifier: GPL-3.0-or-later
#include "xrandrDisplayMode.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <xcb/randr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct FreeResources {
    void operator()(XRRScreenResources *r) const { XRRFreeScreenResources(r); }
};
struct FreeOutputInfo {
    void operator()(XRROutputInfo *o) const { XRRFreeOutputInfo(o); }
};
struct FreeCrtcInfo {
    void operator()(XRRCrtcInfo *c) const { XRRFreeCrtcInfo(c); }
};
using Resources = std::unique_ptr<XRRScreenResources, FreeResources>;
using OutputInfo = std::unique_ptr<XRROutputInfo, FreeOutputInfo>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, FreeCrtcInfo>;
struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, FreeReply>;

// The answer to a request sent on Xlib's own XCB connection; empty when the
// server answered with an error.
template <typename Cookie, typename Reply>
XcbReply<Reply> answer(xcb_connection_t *connection, Cookie asked,
                       Reply *(*read)(xcb_connection_t *, Cookie, xcb_generic_error_t **))
{
    xcb_generic_error_t *error = nullptr;
    XcbReply<Reply> reply{read(connection, asked, &error)};
    std::free(error);
    return reply;
}

// Xlib's default error handler ends the program; a refused mode change must
// not. Errors raised while a trap is alive are only noted. Set it once an
// answer has been read: the server answers in order, so every error of an
// earlier request has then reached the handler of its time.
class XErrorTrap {
public:
    explicit XErrorTrap(Display *display) : display_(display)
    {
        caught_ = false;
        previous_ = XSetErrorHandler(&note);
    }
    ~XErrorTrap() { XSetErrorHandler(previous_); }
    XErrorTrap(const XErrorTrap &) = delete;
    XErrorTrap &operator=(const XErrorTrap &) = delete;

    // Waits until the server has handled every request sent so far.
    bool failed()
    {
        XSync(display_, False);
        return caught_;
    }

private:
    static int note(Display *, XErrorEvent *)
    {
        caught_ = true;
        return 0;
    }

    // Static because Xlib hands the handler no object. One trap at a time, then: a second would
    // clear what the first has noted.
    static inline bool caught_ = false;
    Display *display_;
    XErrorHandler previous_;
};

struct Extent {
    int width = 0;
    int height = 0;
};

bool isSideways(Rotation rotation)
{
    return rotation & (RR_Rotate_90 | RR_Rotate_270);
}

// The extent a mode takes up on the screen: 1920 x 1080 at a quarter turn counts as 1080 x 1920,
// while a half turn swaps nothing.
Extent extentOf(const XRRModeInfo &mode, Rotation rotation)
{
    const int w = static_cast<int>(mode.width);
    const int h = static_cast<int>(mode.height);
    return isSideways(rotation) ? Extent{h, w} : Extent{w, h};
}

// The pixel clock over the pixels of a whole frame, blanking included: 148500000 / (2200 x 1125)
// is 60 Hz. A mode without totals gives 0 instead of a division by zero.
double refreshRate(const XRRModeInfo &mode)
{
    const double dots = double(mode.hTotal) * double(mode.vTotal);
    return dots > 0 ? double(mode.dotClock) / dots : 0.0;
}

// The result points into the resources' own array, so it is valid only as long as they are.
const XRRModeInfo *findModeInfo(const XRRScreenResources &resources, RRMode id)
{
    const XRRModeInfo *begin = resources.modes;
    const XRRModeInfo *end = begin + resources.nmode;
    const XRRModeInfo *found = std::find_if(begin, end,
                                     [id](const XRRModeInfo &m) { return m.id == id; });
    return found == end ? nullptr : found;
}

// The output the lab works on, with the CRTC that drives it.
struct Target {
    OutputInfo output;
    RRCrtc crtc = 0;
    CrtcInfo crtcInfo;
};

enum class Connection { Required, NotRequired };

// The output with its CRTC, if it shows a picture.
std::optional<Target> litTarget(Display *display, XRRScreenResources *resources, RROutput id,
                                Connection connection)
{
    OutputInfo output{XRRGetOutputInfo(display, resources, id)};
    if (!output || output->crtc == 0
        || (connection == Connection::Required && output->connection != RR_Connected))
        return std::nullopt;
    CrtcInfo crtcInfo{XRRGetCrtcInfo(display, resources, output->crtc)};
    if (!crtcInfo || crtcInfo->mode == 0)
        return std::nullopt;
    // Read before the return: braces are evaluated left to right, so output would already be moved
    // from when its crtc was asked for.
    const RRCrtc crtc = output->crtc;
    return Target{std::move(output), crtc, std::move(crtcInfo)};
}

// The primary output, or the first connected one when there is no primary.
// A primary that shows a picture is used even if it reads as disconnected,
// as some drivers report for outputs they cannot probe.
std::optional<Target> findTarget(Display *display, RROutput primary, XRRScreenResources *resources)
{
    if (primary) {
        if (auto target = litTarget(display, resources, primary, Connection::NotRequired))
            return target;
    }
    for (int i = 0; i < resources->noutput; ++i) {
        if (auto target = litTarget(display, resources, resources->outputs[i], Connection::Required))
            return target;
    }
    return std::nullopt;
}

// Whole numbers, so that rates can be compared exactly: 25175000 / (800 x 525) is 59.9405 Hz and
// becomes 59940.
uint32_t milliHertz(const XRRModeInfo &mode)
{
    return static_cast<uint32_t>(std::lround(refreshRate(mode) * 1000.0));
}

// A mode of the output with this extent. With Rate::Exactly only one of the
// wanted rate (to the millihertz) will do. Otherwise the wanted rate is
// preferred, the current one when none is wanted, and failing that the
// output's first mode of that extent, which is its preferred one.
const XRRModeInfo *findMode(const XRRScreenResources &resources, const Target &target,
                            VideoMode wanted, XrandrDisplayMode::Rate rate)
{
    const XRRModeInfo *current = findModeInfo(resources, target.crtcInfo->mode);
    // A wanted rate of 0 means none: going from 1920 x 1080 at 60000 to 1280 x 720 then looks for
    // 1280 x 720 at 60000 first.
    const uint32_t preferred = wanted.refreshMilliHertz != 0 ? wanted.refreshMilliHertz
                               : current                     ? milliHertz(*current)
                                                             : 0;
    const XRRModeInfo *chosen = nullptr;
    for (int i = 0; i < target.output->nmode; ++i) {
        const XRRModeInfo *mode = findModeInfo(resources, target.output->modes[i]);
        if (!mode)
            continue;
        const Extent extent = extentOf(*mode, target.crtcInfo->rotation);
        if (extent.width != wanted.size.width || extent.height != wanted.size.height)
            continue;
        if (milliHertz(*mode) == preferred)
            return mode;
        if (!chosen)
            chosen = mode;
    }
    // Reached when no mode of this extent has the preferred rate. If 59940 is wanted and only
    // 60000 offered, Exactly gives null and Preferred the 60000 mode. A wanted rate of 0 takes the
    // first mode even under Exactly, since currentMode reports 0 for a mode it cannot look up.
    return rate == XrandrDisplayMode::Rate::Exactly && wanted.refreshMilliHertz != 0 ? nullptr : chosen;
}

// The screen must hold every active CRTC: ours with its new extent, the
// others as they are. A card may have many CRTCs, most of them idle, so all
// are asked for at once, on Xlib's own XCB connection, and then the answers
// read: one round trip instead of one for each. One that cannot be read
// (gone meanwhile) does not count.
Extent screenExtentWith(Display *display, XRRScreenResources *resources, RRCrtc changed,
                        Extent changedExtent)
{
    xcb_connection_t *connection = XGetXCBConnection(display);
    const auto configTime = static_cast<xcb_timestamp_t>(resources->configTimestamp);
    std::vector<xcb_randr_get_crtc_info_cookie_t> asked;
    for (int i = 0; i < resources->ncrtc; ++i)
        asked.push_back(xcb_randr_get_crtc_info(
            connection, static_cast<xcb_randr_crtc_t>(resources->crtcs[i]), configTime));

    Extent needed;
    for (int i = 0; i < resources->ncrtc; ++i) {
        const auto info = answer(connection, asked[i], &xcb_randr_get_crtc_info_reply);
        if (!info || info->mode == 0)
            continue;
        const bool isChanged = resources->crtcs[i] == changed;
        const int w = isChanged ? changedExtent.width : static_cast<int>(info->width);
        const int h = isChanged ? changedExtent.height : static_cast<int>(info->height);
        needed.width = std::max(needed.width, info->x + w);
        needed.height = std::max(needed.height, info->y + h);
    }
    return needed;
}

// The screen's resources, and with them its primary output: asked for
// first on Xlib's XCB connection, it is answered in the resources' round trip.
struct Screen {
    Resources resources;
    RROutput primary = 0;
};

Screen readScreen(Display *display, Window root)
{
    xcb_connection_t *connection = XGetXCBConnection(display);
    const auto primaryAsked = xcb_randr_get_output_primary(connection, root);
    Screen screen{Resources{XRRGetScreenResourcesCurrent(display, root)}};
    if (const auto primary = answer(connection, primaryAsked, &xcb_randr_get_output_primary_reply))
        screen.primary = primary->output;
    return screen;
}

} // namespace

std::unique_ptr<XrandrDisplayMode> XrandrDisplayMode::open(const char *displayName)
{
    return on(openX11Connection(displayName));
}

std::unique_ptr<XrandrDisplayMode> XrandrDisplayMode::on(X11Connection connection)
{
    if (!connection)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(connection.get(), &eventBase, &errorBase)
        || !XRRQueryVersion(connection.get(), &major, &minor) || major < 1 || (major == 1 && minor < 3))
        return nullptr;
    return std::unique_ptr<XrandrDisplayMode>(new XrandrDisplayMode(std::move(connection)));
}

XrandrDisplayMode::XrandrDisplayMode(X11Connection connection)
    : connection_(std::move(connection))
    , display_(connection_.get())
{
    const int screen = DefaultScreen(display_);
    const double fallback = 25.4 / 96.0;
    const int widthMm = DisplayWidthMM(display_, screen);
    const int heightMm = DisplayHeightMM(display_, screen);
    mmPerPixelX_ = widthMm > 0 ? double(widthMm) / DisplayWidth(display_, screen) : fallback;
    mmPerPixelY_ = heightMm > 0 ? double(heightMm) / DisplayHeight(display_, screen) : fallback;
}

std::optional<ScreenSize> XrandrDisplayMode::currentSize()
{
    if (const auto mode = currentMode())
        return mode->size;
    return std::nullopt;
}

std::optional<VideoMode> XrandrDisplayMode::currentMode()
{
    const Screen screen = readScreen(display_, DefaultRootWindow(display_));
    if (!screen.resources)
        return std::nullopt;
    const auto target = findTarget(display_, screen.primary, screen.resources.get());
    if (!target)
        return std::nullopt;
    const XRRModeInfo *mode = findModeInfo(*screen.resources, target->crtcInfo->mode);
    return VideoMode{{static_cast<uint16_t>(target->crtcInfo->width),
                      static_cast<uint16_t>(target->crtcInfo->height)},
                     mode ? milliHertz(*mode) : 0};
}

bool XrandrDisplayMode::setSize(ScreenSize size)
{
    return switchTo({size, 0}, Rate::Preferred);
}

bool XrandrDisplayMode::setMode(VideoMode mode)
{
    return switchTo(mode, Rate::Exactly);
}

bool XrandrDisplayMode::switchTo(VideoMode wanted, Rate rate)
{
    const Window root = DefaultRootWindow(display_);
    // Asked for before the screen, so that they come back in its round trip.
    xcb_connection_t *connection = XGetXCBConnection(display_);
    const auto geometryAsked = xcb_get_geometry(connection, root);
    const auto rangeAsked = xcb_randr_get_screen_size_range(connection, root);
    const Screen screen = readScreen(display_, root);
    const auto geometry = answer(connection, geometryAsked, &xcb_get_geometry_reply);
    const auto range = answer(connection, rangeAsked, &xcb_randr_get_screen_size_range_reply);
    XRRScreenResources *resources = screen.resources.get();
    if (!resources || !geometry || !range)
        return false;
    const auto target = findTarget(display_, screen.primary, resources);
    if (!target)
        return false;
    const XRRModeInfo *mode = findMode(*resources, *target, wanted, rate);
    if (!mode)
        return false;
    if (mode->id == target->crtcInfo->mode)
        return true;

    const Extent modeExtent = extentOf(*mode, target->crtcInfo->rotation);
    const Extent before{geometry->width, geometry->height};
    const Extent after = screenExtentWith(display_, resources, target->crtc, modeExtent);
    // While the CRTC changes, the screen must hold both its old and new extent.
    const Extent during{std::max(before.width, after.width), std::max(before.height, after.height)};
    if (after.width < range->min_width || after.height < range->min_height || during.width > range->max_width
        || during.height > range->max_height)
        return false;

    const auto resizeScreen = [&](Extent extent) {
        XRRSetScreenSize(display_, root, extent.width, extent.height,
                         static_cast<int>(std::lround(extent.width * mmPerPixelX_)),
                         static_cast<int>(std::lround(extent.height * mmPerPixelY_)));
    };

    XErrorTrap trap(display_); // after the CRTCs' answers
    XGrabServer(display_);
    const bool grows = during.width != before.width || during.height != before.height;
    if (grows)
        resizeScreen(during);
    std::vector<RROutput> outputs(target->crtcInfo->outputs,
                                  target->crtcInfo->outputs + target->crtcInfo->noutput);
    const Status status = XRRSetCrtcConfig(display_, resources, target->crtc, CurrentTime,
                                           target->crtcInfo->x, target->crtcInfo->y, mode->id,
                                           target->crtcInfo->rotation, outputs.data(),
                                           static_cast<int>(outputs.size()));
    const bool modeSet = status == RRSetConfigSuccess;
    const Extent finalExtent = modeSet ? after : before;
    if (finalExtent.width != during.width || finalExtent.height != during.height)
        resizeScreen(finalExtent);
    XUngrabServer(display_);
    return !trap.failed() && modeSet;
}

} // namespace platform
