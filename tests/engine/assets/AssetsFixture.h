#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace engine::testing {

/// Points the asset root at the test fixtures, content written for these tests alone.
inline void UseFixtureAssets() {
    const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "the test runner sets NOOKWISE_SOURCE_DIR";
    const std::string root = std::string(source) + "/tests/engine/assets/fixtures";
    ::setenv("NOOKWISE_ASSETS", root.c_str(), 1);
}

} // namespace engine::testing
