// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, SemicolonsCrLfAndAByteOrderMark)
{
    const lab::TextTable rows = {
        {"Время", "Длина волны, см"},
        {"14:05:09", "82,5"},
        {"a;b", "say \"hi\""},
        {"two\nlines", ""},
    };
    // A semicolon, a quote or a line feed puts a field in quotes, with inner quotes doubled; the
    // comma in 82,5 does not. The line feed inside a field stays bare, while each row ends in CR
    // LF.
    EXPECT_EQ(lab::csvDocument(rows), "\xEF\xBB\xBF"
                                      "Время;Длина волны, см\r\n"
                                      "14:05:09;82,5\r\n"
                                      "\"a;b\";\"say \"\"hi\"\"\"\r\n"
                                      "\"two\nlines\";\r\n");
    EXPECT_EQ(lab::csvDocument({}), "\xEF\xBB\xBF");
}

} // namespace
