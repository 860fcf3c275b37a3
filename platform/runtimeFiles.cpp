// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtimeFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>

namespace platform {
namespace {

std::string fileNamePart(std::string_view text)
{
    std::string part;
    for (const char c : text)
        part += std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' ? c : '_';
    return part;
}

std::string_view environmentValue(const char *name)
{
    const char *value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

} // namespace

std::string displayKey()
{
    std::string_view x11 = environmentValue("DISPLAY");
    if (!x11.empty()) {
        // host:number.screen; every screen of one server is one display.
        const std::size_t colon = x11.rfind(':');
        const std::size_t dot = x11.find('.', colon == std::string_view::npos ? 0 : colon);
        if (dot != std::string_view::npos)
            x11 = x11.substr(0, dot);
        return "x11-" + fileNamePart(x11.starts_with(':') ? x11.substr(1) : x11);
    }
    const std::string_view wayland = environmentValue("WAYLAND_DISPLAY");
    if (!wayland.empty())
        return fileNamePart(wayland.substr(wayland.rfind('/') + 1));
    return {};
}

std::string displayFile(const char *suffix)
{
    const std::string_view runtime = environmentValue("XDG_RUNTIME_DIR");
    const std::string key = displayKey();
    if (runtime.empty() || key.empty())
        return {};
    const std::string folder = std::string(runtime) + "/interference";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {};
    return folder + "/display-" + key + "." + suffix;
}

} // namespace platform
