// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session bus of the test's own (scripts/accessibility-bus.sh) in a
// temporary folder, stopped with the test, through which the tests reach
// the lab's accessibility interface (AT-SPI) as a screen reader would.

#include "childProcess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class AccessibilityBus {
public:
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    bool start();
    // DBUS_SESSION_BUS_ADDRESS=...
    const std::string &setting() const { return setting_; }
    // What a program needs to be seen on the bus: the bus and Qt's
    // accessibility switched on without a screen reader running.
    testsupport::Environment labEnvironment() const;

    // Presses the named buttons of the lab's window in turn, once it shows.
    bool press(const std::vector<std::string> &buttons) const;
    // What every object of the window of the application of that name says,
    // one a line: "ROLE<tab>NAME<tab>TEXT"; empty if the window is not found.
    std::optional<std::string> read(const std::string &application) const;

private:
    std::filesystem::path folder_;
    std::string setting_;
};

} // namespace e2e
