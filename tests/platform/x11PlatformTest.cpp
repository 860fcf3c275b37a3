// SPDX-License-Identifier: GPL-3.0-or-later
// The platform choice made before the application starts.

#include "x11Platform.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>
#include <vector>

namespace {

// Checks which value preferX11Platform leaves in QT_QPA_PLATFORM for a given set of display
// variables. A case holds the three variables as they stand before the call and the result
// expected after it, where nullopt means not set at all and differs from an empty string. The
// fixture saves the real variables before a case and puts them back afterwards, because the
// environment belongs to the whole process and later tests would otherwise inherit the case's
// values.
struct PlatformCase {
    const char *title;
    std::optional<std::string> display;
    std::optional<std::string> wayland;
    std::optional<std::string> forced;
    std::optional<std::string> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PlatformCase. A failure then names the case by its title.
void PrintTo(const PlatformCase &c, std::ostream *os)
{
    *os << c.title;
}

class PreferX11 : public testing::TestWithParam<PlatformCase> {
protected:
    void SetUp() override
    {
        for (const char *name : kNames)
            saved_.push_back(read(name));
    }
    void TearDown() override
    {
        // Works by index: saved_[i] belongs to kNames[i] because SetUp pushed the values in that
        // same order.
        for (std::size_t i = 0; i < std::size(kNames); ++i)
            write(kNames[i], saved_[i]);
    }

    static constexpr const char *kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

    static std::optional<std::string> read(const char *name)
    {
        // qgetenv gives an empty array for a missing variable as well as for an empty one, so
        // presence has to be asked separately.
        if (!qEnvironmentVariableIsSet(name))
            return std::nullopt;
        return qgetenv(name).toStdString();
    }
    static void write(const char *name, const std::optional<std::string> &value)
    {
        if (value)
            qputenv(name, QByteArray::fromStdString(*value));
        else
            qunsetenv(name);
    }

    std::vector<std::optional<std::string>> saved_;
};

TEST_P(PreferX11, ChoosesXcbOrWaylandOnlyWhenNothingIsForced)
{
    const PlatformCase &c = GetParam();
    write("DISPLAY", c.display);
    write("WAYLAND_DISPLAY", c.wayland);
    write("QT_QPA_PLATFORM", c.forced);

    platform::preferX11Platform();

    EXPECT_EQ(read("QT_QPA_PLATFORM"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PreferX11,
    testing::Values(PlatformCase{"x11", ":0", std::nullopt, std::nullopt, "xcb;wayland"},
                    PlatformCase{"x11AndWayland", ":0", "wayland-0", std::nullopt, "xcb;wayland"},
                    PlatformCase{"emptyForcedIsNotForced", ":0", std::nullopt, "", "xcb;wayland"},
                    PlatformCase{"forcedOffscreen", ":0", std::nullopt, "offscreen", "offscreen"},
                    PlatformCase{"forcedWayland", ":0", std::nullopt, "wayland", "wayland"},
                    PlatformCase{"waylandOnly", std::nullopt, "wayland-0", std::nullopt, "wayland"},
                    PlatformCase{"waylandAndEmptyDisplay", "", "wayland-0", std::nullopt, "wayland"},
                    PlatformCase{"forcedXcbOnWayland", std::nullopt, "wayland-0", "xcb", "xcb"},
                    PlatformCase{"noDisplay", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
                    PlatformCase{"emptyDisplay", "", "", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<PlatformCase> &info) { return std::string(info.param.title); });

} // namespace
