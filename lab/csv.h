// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table as CSV the way Russian spreadsheets open it: UTF-8 with a
// byte-order mark, ";" between fields, lines ended by CR LF. The cells come
// already written with decimal commas.

#include <string>
#include <vector>

namespace lab {

using TextTable = std::vector<std::vector<std::string>>;

// A cell holding ";", a quote or a line break is quoted, its quotes doubled.
std::string csvDocument(const TextTable &rows);

} // namespace lab
