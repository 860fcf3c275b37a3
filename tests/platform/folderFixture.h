// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scratch folder for the tests of files in folders others share: a local
// one, or one on the Samba test share mounted through FUSE, as pupils' PCs
// mount the school's server.

#include "realService.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace folders {

namespace fs = std::filesystem;

enum class Where { LocalFolder, SambaShare };

inline const char *nameOf(Where where)
{
    return where == Where::SambaShare ? "SambaShare" : "LocalFolder";
}

inline void PrintTo(Where where, std::ostream *out)
{
    *out << nameOf(where);
}

inline std::string readAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The parameter's name in the test's name.
inline std::string testName(const testing::TestParamInfo<Where> &info)
{
    return nameOf(info.param);
}

// A new empty folder below base.
inline fs::path makeFolder(const fs::path &base)
{
    std::string pattern = (base / "scratch-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        ADD_FAILURE() << pattern << ": " << std::strerror(errno);
        return {};
    }
    return pattern;
}

class FolderTest : public testing::TestWithParam<Where>
{
protected:
    void SetUp() override
    {
        fs::path base = fs::temp_directory_path();
        if (GetParam() == Where::SambaShare) {
            const std::string share = testsupport::serviceVariable("INTERFERENCE_TEST_SHARE");
            REQUIRE_REAL_SERVICE(!share.empty(), "the Samba test share");
            base = share;
        }
        folder = makeFolder(base);
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override
    {
        std::error_code ignored;
        if (!folder.empty())
            fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

} // namespace folders
