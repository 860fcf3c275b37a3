// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving programs on the private test display (scripts/xorg-server.sh) as
// a user would, through xdotool and xrandr. Coordinates are relative to the
// window's client area.

#include "childProcess.h"

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

struct Point {
    int x = 0;
    int y = 0;
};

struct DisplaySize {
    int width = 0;
    int height = 0;
    friend bool operator==(const DisplaySize &, const DisplaySize &) = default;
    friend std::ostream &operator<<(std::ostream &os, const DisplaySize &s)
    {
        return os << s.width << "x" << s.height;
    }
};

class TestDisplay {
public:
    // name is an X display name such as ":57".
    explicit TestDisplay(std::string name);

    // The display named by INTERFERENCE_TEST_DISPLAY (":57"), if set.
    static std::optional<TestDisplay> fromEnvironment();

    const std::string &name() const { return name_; }
    // DISPLAY=name, for the programs started on it.
    Environment environment() const;
    bool answers() const;

    // The screen's current size, as xrandr reports it.
    std::optional<DisplaySize> size() const;
    // The name of the first output's current mode ("1280x1024_75"), which on
    // the test display tells its rate too; and a switch to a mode by name.
    std::optional<std::string> modeName() const;
    bool setMode(const std::string &name) const;

    // The visible window whose title contains title, waiting up to timeout.
    std::optional<std::string> findWindow(std::string_view title,
                                          std::chrono::milliseconds timeout = 10s) const;
    enum class TitleMatch { Contains, Exactly };
    // The visible windows of one process whose title contains title, or is
    // exactly title, now.
    std::vector<std::string> windowsOf(pid_t pid, std::string_view title,
                                       TitleMatch match = TitleMatch::Contains) const;

    bool click(const std::string &window, Point at, int button = 1) const;
    // The parts of a drag for a test that acts while the button is held:
    // press the left button at a point, move the pointer, release it.
    bool pressButton(const std::string &window, Point at) const;
    bool movePointer(const std::string &window, Point to) const;
    // Works without a window too, for a program that has gone meanwhile.
    bool releaseButton() const;
    // Presses the left button at from, moves in steps to to, releases there.
    bool drag(const std::string &window, Point from, Point to, int steps = 10) const;
    // Gives the window the keyboard focus and types text (UTF-8).
    bool typeText(const std::string &window, std::string_view text) const;
    // Gives the window the keyboard focus and presses keys by X key names
    // ("Return", "BackSpace", "ctrl+v").
    bool pressKeys(const std::string &window, const std::vector<std::string> &keys) const;

private:
    bool xdotool(std::vector<std::string> arguments) const;

    std::string name_;
};

} // namespace testsupport
