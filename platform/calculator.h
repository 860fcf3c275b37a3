// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the system calculator for the pupil.

#include <string>
#include <vector>

namespace platform {

enum class CalculatorStart {
    Started,
    NotInstalled, // none of the calculators looked for is on PATH
    Failed,       // one was found but did not start
};

class Calculator {
public:
    virtual ~Calculator() = default;
    virtual CalculatorStart start() = 0;
};

// A calculator looked for on Linux and the Debian package that brings it.
struct CalculatorProgram {
    const char *program;
    const char *package;
};

// The desktops' own calculators first, the bare X11 one last.
inline constexpr CalculatorProgram kLinuxCalculators[] = {
    {"gnome-calculator", "gnome-calculator"},
    {"kcalc", "kcalc"},
    {"mate-calc", "mate-calc"},
    {"galculator", "galculator"},
    {"qalculate-gtk", "qalculate-gtk"},
    {"xcalc", "x11-apps"},
};

// Starts the platform's calculator detached, with an argument list and no
// shell: calc.exe on Windows, the Calculator application on macOS, and on
// Linux the first of kLinuxCalculators found on PATH, with the given
// environment and no descriptor of the lab's beyond 0 to 2.
class SystemCalculator final : public Calculator {
public:
    // The environment defaults to the one the user started the lab with.
    SystemCalculator();
    explicit SystemCalculator(std::vector<std::string> environment);

    CalculatorStart start() override;

private:
    std::vector<std::string> environment_;
};

} // namespace platform
