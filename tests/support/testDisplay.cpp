// SPDX-License-Identifier: GPL-3.0-or-later
#include "testDisplay.h"

#include "realService.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {
namespace {

// xdotool matches titles as extended regular expressions.
std::string literalPattern(std::string_view text)
{
    std::string pattern;
    for (const char c : text) {
        // A backslash before each special character makes it stand for itself: "a.b" becomes
        // "a\.b" and no longer matches "axb".
        if (std::string_view("\\.[]()*+?{}|^$").find(c) != std::string_view::npos)
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

// Leaves out the program name, so that callers can chain further xdotool commands behind the move
// and run them all in one process.
std::vector<std::string> mouseMove(const std::string &window, Point to)
{
    return {"mousemove", "--window", window, std::to_string(to.x), std::to_string(to.y)};
}

void append(std::vector<std::string> &to, const std::vector<std::string> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

} // namespace

TestDisplay::TestDisplay(std::string name)
    : name_(std::move(name))
{
}

std::optional<TestDisplay> TestDisplay::fromEnvironment()
{
    const std::string value = serviceVariable("INTERFERENCE_TEST_DISPLAY");
    if (value.empty())
        return std::nullopt;
    return TestDisplay(value);
}

Environment TestDisplay::environment() const
{
    return {"DISPLAY=" + name_};
}

bool TestDisplay::answers() const
{
    return runCommand({"xrandr", "--current"}, environment(), 5s).succeeded();
}

std::optional<DisplaySize> TestDisplay::size() const
{
    const CommandResult result = runCommand({"xrandr", "--current"}, environment(), 5s);
    const std::size_t at = result.output.find("current ");
    DisplaySize size;
    // The npos check has to come before the pointer arithmetic. Text such as "current 1280 x 1024"
    // fills both fields; fewer than two numbers count as no size.
    if (!result.succeeded() || at == std::string::npos
        || std::sscanf(result.output.c_str() + at, "current %d x %d", &size.width, &size.height) != 2)
        return std::nullopt;
    return size;
}

std::optional<std::string> TestDisplay::modeName() const
{
    // The current mode's line is the first one marked with '*'.
    const CommandResult result = runCommand({"xrandr", "--current"}, environment(), 5s);
    const std::size_t star = result.output.find('*');
    if (!result.succeeded() || star == std::string::npos)
        return std::nullopt;
    // If the star is on the first line, rfind gives npos and adding 1 wraps it to 0, the start of
    // the output.
    const std::size_t lineStart = result.output.rfind('\n', star) + 1;
    const std::size_t nameStart = result.output.find_first_not_of(' ', lineStart);
    // From "   1280x1024_75  75.00*" nameStart is 3 and the next space is at 15, so the 12
    // characters of the name are returned.
    return result.output.substr(nameStart, result.output.find(' ', nameStart) - nameStart);
}

bool TestDisplay::setMode(const std::string &name) const
{
    return runCommand({"xrandr", "--output", "DUMMY0", "--mode", name}, environment(), 5s).succeeded();
}

std::optional<std::string> TestDisplay::findWindow(std::string_view title,
                                                   std::chrono::milliseconds timeout) const
{
    // The deadline is looked at only after a search, so a zero timeout still searches once. A
    // search may itself take up to 5 s, so the call can overrun its timeout by that much.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const CommandResult result = runCommand(
            {"xdotool", "search", "--onlyvisible", "--name", literalPattern(title)}, environment(), 5s);
        // xdotool prints one window id per line. The first is taken when several match, and the
        // whole output when there is no newline.
        const std::string first = result.output.substr(0, result.output.find('\n'));
        if (result.succeeded() && !first.empty())
            return first;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(50ms);
    }
}

std::vector<std::string> TestDisplay::windowsOf(pid_t pid, std::string_view title, TitleMatch match) const
{
    // The anchors are added outside the escaped text and so keep their special meaning: "^Tone$"
    // rejects a window titled "Tone 2", which plain "Tone" would accept.
    const std::string pattern =
        match == TitleMatch::Exactly ? "^" + literalPattern(title) + "$" : literalPattern(title);
    // Without --all, xdotool accepts a window that meets either condition, so windows of other
    // processes with a matching title would be listed too.
    const CommandResult result = runCommand(
        {"xdotool", "search", "--all", "--onlyvisible", "--pid", std::to_string(pid), "--name", pattern},
        environment(), 5s);
    std::vector<std::string> windows;
    std::size_t begin = 0;
    while (begin < result.output.size()) {
        // With no further newline, min turns npos into the output's size, so an unterminated last
        // line is kept. "12\n34" gives the pieces 0 to 2 and 3 to 5; begin then becomes 6 and the
        // loop ends.
        const std::size_t end = std::min(result.output.find('\n', begin), result.output.size());
        if (end > begin)
            windows.push_back(result.output.substr(begin, end - begin));
        begin = end + 1;
    }
    return windows;
}

bool TestDisplay::click(const std::string &window, Point at, int button) const
{
    std::vector<std::string> arguments = mouseMove(window, at);
    append(arguments, {"click", std::to_string(button)});
    return xdotool(arguments);
}

// The button stays down after this returns, so releaseButton has to follow before other clicks
// make sense.
bool TestDisplay::pressButton(const std::string &window, Point at) const
{
    std::vector<std::string> arguments = mouseMove(window, at);
    append(arguments, {"mousedown", "1"});
    return xdotool(arguments);
}

bool TestDisplay::movePointer(const std::string &window, Point to) const
{
    return xdotool(mouseMove(window, to));
}

bool TestDisplay::releaseButton() const
{
    return xdotool({"mouseup", "1"});
}

bool TestDisplay::drag(const std::string &window, Point from, Point to, int steps) const
{
    std::vector<std::string> arguments = mouseMove(window, from);
    append(arguments, {"mousedown", "1"});
    // Pauses between the moves let the program see each one rather than
    // only the last.
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing keeps the rounding from adding up and makes the last step
        // land exactly on to. From 0 to 25 in 10 steps, the first step is at 2 and the tenth at
        // 25.
        const Point step{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
        append(arguments, {"sleep", "0.02"});
        append(arguments, mouseMove(window, step));
    }
    // The whole drag is one xdotool run, so its pauses count against that run's 20 s limit; 10
    // steps make 11 pauses, 0.22 s.
    append(arguments, {"sleep", "0.02", "mouseup", "1"});
    return xdotool(arguments);
}

bool TestDisplay::typeText(const std::string &window, std::string_view text) const
{
    // The --sync waits for the focus to arrive, since keys sent earlier could reach another
    // window. The -- lets text beginning with a dash be typed instead of read as an option. At 30
    // ms a character, text of more than about 660 characters runs into the 20 s limit.
    return xdotool({"windowfocus", "--sync", window, "type", "--delay", "30", "--", std::string(text)});
}

bool TestDisplay::pressKeys(const std::string &window, const std::vector<std::string> &keys) const
{
    std::vector<std::string> arguments{"windowfocus", "--sync", window, "key", "--delay", "30", "--"};
    append(arguments, keys);
    return xdotool(arguments);
}

// Takes the arguments by value because the program name is put in front of them.
bool TestDisplay::xdotool(std::vector<std::string> arguments) const
{
    arguments.insert(arguments.begin(), "xdotool");
    return runCommand(arguments, environment(), 20s).succeeded();
}

} // namespace testsupport
