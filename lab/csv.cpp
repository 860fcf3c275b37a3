// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

namespace lab {

namespace {

void appendCell(std::string &out, const std::string &cell)
{
    // Only these four characters force quotes, so a decimal such as 82,5 goes out bare.
    if (cell.find_first_of(";\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        // The cell 5";6 comes out as "5"";6".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvDocument(const TextTable &rows)
{
    std::string out = "\xEF\xBB\xBF";
    for (const auto &row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += ';';
            appendCell(out, row[i]);
        }
        // The last row gets its line end too, and an empty table yields the byte-order mark alone.
        out += "\r\n";
    }
    return out;
}

} // namespace lab
