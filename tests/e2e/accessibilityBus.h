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
    // The journal page as accessibleJournal.py reads it; empty on failure.
    std::string readJournal() const;
    // The accessible names of everything the lab's window shows, once it
    // shows; empty when it does not.
    std::optional<std::vector<std::string>> shownNames() const;
    // What everything the window of the application of that name shows says,
    // one a line: "ROLE<tab>NAME<tab>TEXT"; empty when it does not show.
    std::optional<std::vector<std::string>> shownObjects(const std::string &application) const;

private:
    std::filesystem::path folder_;
    std::string setting_;
};

} // namespace e2e
