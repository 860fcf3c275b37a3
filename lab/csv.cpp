// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <string_view>

namespace lab {

namespace {

// Builds the CSV text cell by cell: each cell is first tested as a formula and then for characters
// that need quoting, so an added apostrophe ends up inside the quotes.
bool startsFormula(const std::string &cell)
{
    return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

void appendCell(std::string &out, const std::string &cell, char separator)
{
    // With ';' as separator, =a;b becomes '=a;b and is written as "'=a;b".
    const std::string text = startsFormula(cell) ? "'" + cell : cell;
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

std::string csvDocument(const TextTable &rows, char separator)
{
    std::string out = "\xEF\xBB\xBF";
    for (const auto &row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += separator;
            appendCell(out, row[i], separator);
        }
        // The last row ends this way too.
        out += "\r\n";
    }
    return out;
}

} // namespace lab
