// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, SemicolonsCrLfAndAByteOrderMark)
{
    // The third row holds the separator and quotes, the fourth a line break and an empty cell:
    // each special cell must be quoted, inner quotes doubled, and the empty one left bare.
    const lab::TextTable rows = {
        {"Время", "Длина волны, см"},
        {"14:05:09", "82,5"},
        {"a;b", "say \"hi\""},
        {"two\nlines", ""},
    };
    EXPECT_EQ(lab::csvDocument(rows, ';'), "\xEF\xBB\xBF"
                                           "Время;Длина волны, см\r\n"
                                           "14:05:09;82,5\r\n"
                                           "\"a;b\";\"say \"\"hi\"\"\"\r\n"
                                           "\"two\nlines\";\r\n");
    // Without rows the mark is still written, but no line end.
    EXPECT_EQ(lab::csvDocument({}, ';'), "\xEF\xBB\xBF");
}

TEST(Csv, CommasBesideDecimalPointsQuoteTheCellsWithCommas)
{
    // Only the separator in use forces quotes, so a;b stays bare here.
    EXPECT_EQ(lab::csvDocument({{"Place, cm", "82.5", "a;b"}}, ','), "\xEF\xBB\xBF"
                                                                     "\"Place, cm\",82.5,a;b\r\n");
}

// A journal file is the pupil's to edit: whatever it holds must reach a
// spreadsheet as text, never as a formula to run.
TEST(Csv, ACellThatWouldBeAFormulaStaysText)
{
    // An apostrophe goes before a dangerous first character, and quoting then wraps the result,
    // apostrophe included. Later characters do not matter, so a=b is unchanged, and a dash is no
    // minus sign.
    const struct {
        std::string cell, written;
    } cases[] = {
        {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {"+1+1", "'+1+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "\"'\r=1\""},
        {"82,5", "82,5"},
        {"a=b", "a=b"},
        {"—", "—"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lab::csvDocument({{c.cell}}, ';'), "\xEF\xBB\xBF" + c.written + "\r\n") << c.cell;
}

} // namespace
