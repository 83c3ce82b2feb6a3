#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace quillora::testing {

/// Points the asset root at the toolkit's test fixtures, or at a folder with no assets at all.
inline void UseFixtureAssets(bool empty = false) {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the test runner sets NOOKWISE_SOURCE_DIR";
    const std::string root = std::string(source) + (empty ? "/tests/toolkit/fixtures/none" : "/tests/toolkit/fixtures");
    ::setenv("NOOKWISE_ASSETS", root.c_str(), 1);
}

} // namespace quillora::testing
