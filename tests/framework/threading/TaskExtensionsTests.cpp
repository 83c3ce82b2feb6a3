/*
 * Checks that a continuation runs with the ended task and that the exception logger turns failures
 * into log entries. The fixture subscribes to the engine log before each test and stores each
 * entry as text, which the logger test clears between its cases. No frames are stepped, so
 * everything must happen within the calls themselves.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "framework/threading/TaskExtensions.h"

namespace vantor::threading {
namespace {

class TaskExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        engine::Log::MessageLogged().SubscribeFor(_listener, [this](const engine::LogEntry& entry) {
            // Puts the level as a number before the message, so one string comparison checks both.
            _logged.push_back(std::to_string(static_cast<int>(entry.level)) + " " + entry.message);
        });
    }

    engine::Lifetime _listener;
    std::vector<std::string> _logged;
};

TEST_F(TaskExtensionsTest, ContinuationRunsWhenTheTaskEndsAndGetsItsOutcome) {
    engine::TaskCompletionSource<int> source;
    engine::Task<int> continued =
        ContinueInContextWith(source.GetTask(), [](engine::Task<int> ended) { return ended.Result() * 2; });
    EXPECT_FALSE(continued.IsCompleted());
    // Completing the source runs the waiting continuation at once: 21 doubled is ready as 42 on
    // the following lines.
    source.SetResult(21);
    ASSERT_TRUE(continued.IsCompletedSuccessfully());
    EXPECT_EQ(continued.Result(), 42);
}

TEST_F(TaskExtensionsTest, ExceptionLoggerLogsFailuresOnceAndCancellationsOnlyWhenAsked) {
    const auto error = std::to_string(static_cast<int>(engine::LogLevel::Error));
    const auto exception = std::to_string(static_cast<int>(engine::LogLevel::Exception));
    struct Case {
        const char* name;
        engine::Task<void> task;
        bool logIfCanceled;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"succeeded", engine::Task<void>::Completed(), true, {}},
        {"cancelled, quiet", engine::Task<void>::FromCanceled(), false, {}},
        {"cancelled, logged", engine::Task<void>::FromCanceled(), true, {error + " Task cancelled"}},
        {"faulted",
         engine::Task<void>::FromException(std::make_exception_ptr(engine::InvalidOperationError("broken"))),
         false,
         {exception + " broken"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        _logged.clear();
        // The returned task succeeds even for a cancelled or faulted input, because the failure
        // goes to the log and not to the caller.
        EXPECT_TRUE(ApplyExceptionLogger(test.task, test.logIfCanceled).IsCompletedSuccessfully());
        // Must stop the test on a mismatch, since the loop below uses the same index for both
        // vectors.
        ASSERT_EQ(_logged.size(), test.expected.size());
        for (std::size_t i = 0; i < _logged.size(); ++i) {
            // Compares only the beginning, so an entry may carry further text after the expected
            // message.
            EXPECT_EQ(_logged[i].substr(0, test.expected[i].size()), test.expected[i]);
        }
    }
}

} // namespace
} // namespace vantor::threading
