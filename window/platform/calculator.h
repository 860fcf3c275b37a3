#pragma once
// Opening the system calculator for the pupil. A failure to start it is
// reported as false and otherwise ignored.

#include <memory>

namespace platform {

class Calculator {
public:
    virtual ~Calculator() = default;
    virtual bool start() = 0;
};

// Starts the platform's calculator detached, with an argument list and no
// shell: calc.exe on Windows, the Calculator application on macOS, and on
// Linux the first of gnome-calculator, kcalc, mate-calc, galculator,
// qalculate-gtk and xcalc found on PATH.
class SystemCalculator final : public Calculator {
public:
    bool start() override;
};

// The program's calculator, the system one unless a test installed another.
Calculator &calculator();

// Replaces the program's calculator and returns the previous one; nullptr
// brings back the system calculator on next use.
std::unique_ptr<Calculator> installCalculator(std::unique_ptr<Calculator> replacement);

} // namespace platform
