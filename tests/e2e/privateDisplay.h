// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An Xorg dummy display of the test's own (scripts/xorg-server.sh in a
// temporary folder), for a test that kills the X server under the lab
// without taking the shared test display with it.

#include "testDisplay.h"

#include <filesystem>
#include <optional>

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

    const testsupport::TestDisplay &display() const { return *display_; }

private:
    std::filesystem::path folder_;
    std::optional<testsupport::TestDisplay> display_;
};

} // namespace e2e
