// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice.h"

#include <string>
#include <unistd.h>

namespace platform {

void notice(std::string_view russian, std::string_view english)
{
    std::string line = "interference: ";
    line.append(russian).append(" / ").append(english).append("\n");
    // One write, so that lines of the lab and its watchdog never mix.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

} // namespace platform
