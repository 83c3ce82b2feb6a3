/*
 * Checks that logging an exception, given directly or through an exception pointer, reports its
 * qualified type name in the entry's stack trace.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Log, AnExceptionCarriesItsTypeAsWrittenInTheSource) {
    // Ends the subscription when the test returns, since the handler writes to a local string.
    Lifetime lifetime;
    std::string type;
    Log::MessageLogged().SubscribeFor(lifetime, [&type](const LogEntry& entry) {
        if (entry.level == LogLevel::Exception) {
            type = entry.stackTrace;
        }
    });
    Log::Exception(Error("a damaged file"));
    EXPECT_EQ(type, "engine::Error");
    Log::Exception(std::make_exception_ptr(std::out_of_range("index")));
    EXPECT_EQ(type, "std::out_of_range");
}

} // namespace
} // namespace engine
