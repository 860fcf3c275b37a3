// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table as CSV the way spreadsheets open it: UTF-8 with a byte-order
// mark, lines ended by CR LF, and the field separator of the language the
// numbers are written in (";" beside decimal commas, "," beside points).

#include <string>
#include <vector>

namespace lab {

using TextTable = std::vector<std::vector<std::string>>;

// A cell holding the separator, a quote or a line break is quoted, its
// quotes doubled. A cell a spreadsheet would take for a formula (it starts
// with = + - @, a tab or CR) gets a leading ' and stays text.
std::string csvDocument(const TextTable &rows, char separator);

} // namespace lab
