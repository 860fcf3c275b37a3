// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Xorg dummy display of the test's own (scripts/xorg-server.sh in a
// temporary folder), for a test that kills the X server under the lab
// without taking the shared test display with it.

#include "testDisplay.h"

#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay(); // stops the server if it still runs, removes the folder
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // Starts the server; false if it does not answer.
    bool start();
    // Ends the server at once (SIGKILL), as a crashed one would.
    bool kill();
    // Ends the server as kill does and starts a new one under its display
    // name, as one restarted after a crash; false if either fails. No other
    // server of the machine starts in between (scripts/xorg-server.sh), so
    // none takes the number meanwhile.
    bool crashAndStartAgain();

    const testsupport::TestDisplay &display() const { return *display_; }

private:
    bool startAs(const std::string &number, const testsupport::Environment &environment = {});

    std::filesystem::path folder_;
    std::optional<testsupport::TestDisplay> display_;
};

} // namespace e2e
