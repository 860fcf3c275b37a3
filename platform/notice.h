// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One line on stderr for whoever started the lab, in Russian and English:
// "interference: <ru> / <en>".

#include <string_view>

namespace platform {

void notice(std::string_view russian, std::string_view english);

} // namespace platform
