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
    // Starts a new server under the display name of the last one, as one
    // restarted after a crash; false if it does not answer.
    bool startAgain();
    // Ends the server at once (SIGKILL), as a crashed one would.
    bool kill();

    const testsupport::TestDisplay &display() const { return *display_; }

private:
    bool startAs(const std::string &number);

    std::filesystem::path folder_;
    std::optional<testsupport::TestDisplay> display_;
};

} // namespace e2e
