// The platform choice made before the application starts.

#include "platform/x11Platform.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <string>

namespace {

struct PlatformCase {
    const char *title;
    std::optional<std::string> display;
    std::optional<std::string> forced;
    std::optional<std::string> expected;
};

void PrintTo(const PlatformCase &c, std::ostream *os)
{
    *os << c.title;
}

class PreferX11 : public testing::TestWithParam<PlatformCase> {
protected:
    void SetUp() override
    {
        saved_ = {read("DISPLAY"), read("QT_QPA_PLATFORM")};
    }
    void TearDown() override
    {
        write("DISPLAY", saved_.first);
        write("QT_QPA_PLATFORM", saved_.second);
    }

    static std::optional<std::string> read(const char *name)
    {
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

    std::pair<std::optional<std::string>, std::optional<std::string>> saved_;
};

TEST_P(PreferX11, ChoosesXcbOnlyWhenNothingIsForced)
{
    const PlatformCase &c = GetParam();
    write("DISPLAY", c.display);
    write("QT_QPA_PLATFORM", c.forced);

    platform::preferX11Platform();

    EXPECT_EQ(read("QT_QPA_PLATFORM"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PreferX11,
    testing::Values(PlatformCase{"x11", ":0", std::nullopt, "xcb;wayland"},
                    PlatformCase{"emptyForcedIsNotForced", ":0", "", "xcb;wayland"},
                    PlatformCase{"forcedOffscreen", ":0", "offscreen", "offscreen"},
                    PlatformCase{"forcedWayland", ":0", "wayland", "wayland"},
                    PlatformCase{"noDisplay", std::nullopt, std::nullopt, std::nullopt},
                    PlatformCase{"emptyDisplay", "", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<PlatformCase> &info) { return std::string(info.param.title); });

} // namespace
