/*
 * Tests the persistent key-value store, above all what is left of it when something goes wrong.
 * The simple tests write, reopen and read back values of each type. The harder ones damage the
 * file beforehand, make a write fail through a size limit, or kill a writing process at random
 * moments, and then open the same path again. Failures that affect a whole process are staged in a
 * forked child, which answers through its exit code or is simply killed.
 */
#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ReadFile;
using testing::TemporaryFolder;
using testing::WriteFile;

TEST(KeyValueStore, ValuesSurviveReopening) {
    TemporaryFolder temp;
    {
        // The inner scope closes this store before the second one opens the same file, so the
        // values checked below come from disk.
        auto store = KeyValueStore::Open(temp / "prefs.db");
        EXPECT_TRUE(store->SetString("GameSaveData", "{\"MuteMusic\":false}"));
        EXPECT_TRUE(store->SetInt("Vantor.DevConsole.FpsMeter.OverlayVisible", 1));
        EXPECT_TRUE(store->SetFloat("Vantor.DevConsole.FpsMeter.Position.x", -100.5f));
        EXPECT_TRUE(store->SetString("empty", ""));
        // The key is an SQL fragment and must be treated as plain text. Pasted into a statement,
        // its quote would end the string early.
        EXPECT_TRUE(store->SetString("quote'; DROP TABLE kv; --", "still a value"));
        EXPECT_TRUE(store->Save());
    }
    auto store = KeyValueStore::Open(temp / "prefs.db");
    EXPECT_EQ(store->GetString("GameSaveData"), "{\"MuteMusic\":false}");
    EXPECT_EQ(store->GetInt("Vantor.DevConsole.FpsMeter.OverlayVisible"), 1);
    EXPECT_EQ(store->GetFloat("Vantor.DevConsole.FpsMeter.Position.x"), -100.5f);
    EXPECT_TRUE(store->Has("empty"));
    // The default stands in only for a missing key; a key that was set returns its own value.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("quote'; DROP TABLE kv; --"), "still a value");
    EXPECT_FALSE(store->Has("missing"));
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
}

TEST(KeyValueStore, ReadingAnotherTypeConvertsLikeAPhone) {
    TemporaryFolder temp;
    auto store = KeyValueStore::Open(temp / "prefs.db");
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "12");

    // Integer to float is the only conversion made. Any other mismatch returns the caller's
    // default, even for the text "12", which could be read as a number.
    EXPECT_EQ(store->GetFloat("int", -1.0f), 7.0f);
    EXPECT_EQ(store->GetInt("float", -1), -1);
    EXPECT_EQ(store->GetInt("text", -1), -1);
    EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetString("float", "d"), "d");

    store->SetString("int", "now text"); // a set replaces the value whatever its type was
    EXPECT_EQ(store->GetInt("int", -1), -1);
    EXPECT_EQ(store->GetString("int"), "now text");
}

TEST(KeyValueStore, DeleteRemovesOneKeyAndDeleteAllEveryKey) {
    TemporaryFolder temp;
    auto store = KeyValueStore::Open(temp / "prefs.db");
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    EXPECT_TRUE(store->Delete("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store->Delete("never there"));
    EXPECT_FALSE(store->Has("a"));
    EXPECT_TRUE(store->Has("b"));
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->Has("b"));
}

TEST(KeyValueStore, DamagedFileIsMovedAsideWithItsBytesKept) {
    TemporaryFolder temp;
    const std::string garbage(10000, 'g');
    WriteFile(temp / "prefs.db", garbage);
    // The first free name is taken up on purpose, so the damaged file has to go to number 2 and
    // must not overwrite the older one.
    WriteFile(temp / "prefs.db.damaged-1", "an earlier one");

    std::vector<std::string> warnings;
    // Declared after the list its callback fills, so it is destroyed before that list.
    const Lifetime listener;
    Log::MessageLogged().SubscribeFor(listener, [&](const LogEntry& entry) {
        if (entry.level == LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });
    auto store = KeyValueStore::Open(temp / "prefs.db");
    // The store opened at the damaged path must work at once, not only report the damage.
    EXPECT_TRUE(store->SetString("GameSaveData", "{}"));
    EXPECT_EQ(store->GetString("GameSaveData"), "{}");

    EXPECT_EQ(ReadFile(temp / "prefs.db.damaged-1"), "an earlier one");
    EXPECT_EQ(ReadFile(temp / "prefs.db.damaged-2"), garbage);
    // One damaged file gives exactly one warning, and it names where the bytes went so that they
    // can be found.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("prefs.db.damaged-2"), std::string::npos) << warnings[0];
}

TEST(KeyValueStore, DatabaseWithDamagedPagesIsMovedAside) {
    TemporaryFolder temp;
    {
        auto store = KeyValueStore::Open(temp / "prefs.db");
        // 200 values of 500 bytes come to about 100 KB, so the table spreads over many pages.
        for (int i = 0; i < 200; ++i) {
            store->SetString("key" + std::to_string(i), std::string(500, 'v'));
        }
    }
    std::string bytes = ReadFile(temp / "prefs.db"); // the store was closed, so its log is folded back in
    ASSERT_GT(bytes.size(), 8192u);
    constexpr std::size_t PageSize = 4096;
    // Bytes 4096 to 8191 are overwritten, which is why the file must be longer than 8192. The
    // first page stays intact, so the file still looks like a database by its header and the
    // damage shows only further in.
    std::fill(bytes.begin() + PageSize, bytes.begin() + 2 * PageSize, '\xA5'); // the table's pages, after the header
    WriteFile(temp / "prefs.db", bytes);

    auto store = KeyValueStore::Open(temp / "prefs.db");
    // The new store starts empty; nothing is carried over from the damaged file, which is kept
    // byte for byte.
    EXPECT_FALSE(store->Has("key1"));
    EXPECT_EQ(ReadFile(temp / "prefs.db.damaged-1"), bytes);
}

// Disk-full stands in for every failing write: a file-size limit makes the database's growth fail.
TEST(KeyValueStore, FailedWriteReturnsFalseAndKeepsTheEarlierValue) {
    TemporaryFolder temp;
    const pid_t child = ::fork();
    // The size limit holds for the whole process and cannot be raised again without privileges, so
    // it is set in a child and the parent stays unaffected.
    if (child == 0) {
        // Crossing the limit raises this signal, which kills the process by default. When it is
        // ignored, the write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        auto store = KeyValueStore::Open(temp / "prefs.db");
        // Each later step is joined with &&, so it runs only if all before it held, and any
        // failure ends in exit code 1.
        bool ok = store->SetString("GameSaveData", "small");
        constexpr rlim_t Limit = 64 * 1024;
        const rlimit limit{Limit, Limit};
        ok = ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        const std::size_t before = Log::ErrorCount();
        // A value of 1 MiB cannot fit under the 64 KiB limit, so this write has to fail while the
        // small one before it went through.
        ok = ok && !store->SetString("GameSaveData", std::string(1 << 20, 'x'));
        // The failure is logged once, not once for each attempt or layer.
        ok = ok && Log::ErrorCount() == before + 1;
        ok = ok && store->GetString("GameSaveData") == "small";
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The child checked its open store; this checks the file left on disk, from a process without
    // the limit.
    EXPECT_EQ(KeyValueStore::Open(temp / "prefs.db")->GetString("GameSaveData"), "small");
}

// A value that tells whether it is whole: its number, then a body derived from that number.
std::string ValueNumbered(int number) {
    constexpr std::size_t BodySize = 48 * 1024; // spans many pages, so a torn write would show
    std::string value = std::to_string(number) + ":";
    value.reserve(value.size() + BodySize);
    for (std::size_t i = 0; i < BodySize; ++i) {
        // The number shifts the alphabet: 0 starts with "a", 1 with "b", and 26 with "a" again.
        // Consecutive numbers therefore differ at every position, so a mix of an old and a new
        // value cannot pass as either.
        value.push_back(static_cast<char>('a' + (number + i) % 26));
    }
    return value;
}

bool IsWholeValue(const std::string& value) {
    const std::size_t colon = value.find(':');
    // The value is rebuilt from its own number and compared in full, so a missing end or a foreign
    // stretch is found.
    return colon != std::string::npos && value == ValueNumbered(std::stoi(value.substr(0, colon)));
}

TEST(KeyValueStore, KillDuringWritesLeavesOldOrNewValue) {
    TemporaryFolder temp;
    // Round one may be killed before its first write, so a whole value has to be there already.
    KeyValueStore::Open(temp / "prefs.db")->SetString("GameSaveData", ValueNumbered(0));

    constexpr int Rounds = 30;
    constexpr auto TimeBudget = std::chrono::seconds(40);
    // The fixed seed repeats the same delays on each run, though the moment a kill strikes still
    // depends on scheduling.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    const auto start = std::chrono::steady_clock::now();
    int lastSeen = 0;
    // Slow machines may do fewer than 30 rounds, since no new round starts once the time budget is
    // spent.
    for (int round = 0; round < Rounds && std::chrono::steady_clock::now() - start < TimeBudget; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t writer = ::fork();
        // The child never leaves this branch: its loop has no end and only the kill stops it.
        if (writer == 0) {
            auto store = KeyValueStore::Open(temp / "prefs.db");
            ::write(ready[1], "r", 1);
            // Numbers go on from the last value seen, so they rise across rounds and a smaller one
            // would mean lost data.
            for (int number = lastSeen + 1;; ++number) {
                store->SetString("GameSaveData", ValueNumbered(number));
            }
        }
        char signal = 0;
        // Waits for the byte sent after the child has opened the store, so the delay counts from
        // when writing can begin and not from the fork.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        // Once the child has been waited for, its files are closed and its locks gone, so the
        // reopen below does not compete with it.
        int status = 0;
        ::waitpid(writer, &status, 0);

        const std::string value = KeyValueStore::Open(temp / "prefs.db")->GetString("GameSaveData");
        // This has to stop the test before the number is parsed, as std::stoi throws on text that
        // does not start with one.
        ASSERT_TRUE(IsWholeValue(value)) << "round " << round << ": a torn value of " << value.size() << " bytes";
        // Parsing stops at the colon, so "17:rst" gives 17.
        const int number = std::stoi(value);
        // Equal is allowed, for the kill may come before the round's first write is complete.
        EXPECT_GE(number, lastSeen) << "a completed write was lost";
        lastSeen = number;
    }
    // Without this the test could pass with every round ending on the initial value, having proved
    // nothing.
    EXPECT_GT(lastSeen, 0) << "the writer never completed a write";
}

} // namespace
} // namespace engine
