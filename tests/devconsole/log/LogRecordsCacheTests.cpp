/*
 * Checks when a LogRecordsCache captures engine log messages, in what order it hands them out and
 * what its reference count does to waiting records.
 */
#include <gtest/gtest.h>

#include "devconsole/log/LogRecordsCache.h"
#include "engine/core/Log.h"

namespace vantor::devconsole {
namespace {

TEST(LogRecordsCache, CapturesOnlyWhileReferencedAndTheLastReferenceDropsWhatWaits) {
    LogRecordsCache cache;
    ASSERT_TRUE(cache.TrySetAsCurrent());
    LogRecordsCache other;
    EXPECT_FALSE(other.TrySetAsCurrent());

    engine::Log::Error("before any reference");
    EXPECT_EQ(cache.Count(), 0u);
    cache.IncReference();
    cache.IncReference();
    engine::Log::Warning("kept {}", 1);
    engine::Log::Error("kept {}", 2);
    cache.DecReference();
    engine::Log::Info("still kept");
    ASSERT_EQ(cache.Count(), 3u);

    LogRecord record;
    ASSERT_TRUE(cache.TryDequeue(record));
    EXPECT_EQ(record.Type, LogType::Warning);
    EXPECT_EQ(record.Message, "kept 1");
    ASSERT_TRUE(cache.TryDequeue(record));
    EXPECT_EQ(record.Type, LogType::Error);

    // One record, the info message, still waits here; giving up the last reference drops it and
    // leaves no current cache.
    cache.DecReference();
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(LogRecordsCache::Current(), nullptr);
    cache.DecReference(); // a reference count of 0 stays 0
    EXPECT_EQ(cache.ReferenceCount(), 0);
    // A failed dequeue also empties the record passed in, which until now held "kept 2".
    EXPECT_FALSE(cache.TryDequeue(record));
    EXPECT_TRUE(record.Message.empty());
}

TEST(LogRecordsCache, ThreeHundredMessagesInOneFrameAreAllQueued) {
    LogRecordsCache cache;
    // This test does not call TrySetAsCurrent: taking a reference is enough for the cache to
    // capture.
    cache.IncReference();
    for (int i = 0; i < 300; ++i) {
        engine::Log::Error("error {}", i);
    }
    EXPECT_EQ(cache.Count(), 300u);
    cache.DecReference();
}

} // namespace
} // namespace vantor::devconsole
