/*
 * Checks lookup by GUID, the random choice of items and the comparison of hashed names on small
 * libraries built in memory. Random choices are compared as lists of GUIDs, and the generator is
 * seeded before each draw that returns entries.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "game/items/library/HashedString.h"
#include "game/items/library/ItemsLibrary.h"

namespace stowly {
namespace {

// Only the last byte varies, so the GUIDs sort in the order of their numbers.
engine::Guid Id(std::uint8_t n) {
    std::array<std::uint8_t, 16> bytes{};
    bytes[15] = n;
    return engine::Guid(bytes);
}

/// A library of `count` entries whose GUIDs end in 1, 2, ... in list order.
ItemsLibrary Library(int count) {
    std::vector<ItemsLibrary::Entry> entries;
    // Numbering starts at 1, so no entry gets the all-zero GUID. The number is narrowed to one
    // byte, so GUIDs would repeat for a count above 255.
    for (int i = 1; i <= count; ++i) {
        entries.push_back(
            {engine::AssetRef<engine::Template>("items/Item" + std::to_string(i)), Id(static_cast<std::uint8_t>(i))});
    }
    ItemsLibrary library;
    library.SetStuff(std::move(entries));
    return library;
}

// Keeps the order and any repeats, both of which the tests below check.
std::vector<engine::Guid> Ids(const std::vector<const ItemsLibrary::Entry*>& picked) {
    std::vector<engine::Guid> ids;
    for (const ItemsLibrary::Entry* entry : picked) {
        ids.push_back(entry->guid);
    }
    return ids;
}

TEST(ItemsLibrary, FindsTheFirstEntryOfAGuid) {
    ItemsLibrary library = Library(3);
    ASSERT_NE(library.GetStuff(Id(2)), nullptr);
    EXPECT_EQ(library.GetStuff(Id(2))->stuff.Path(), "items/Item2");
    EXPECT_EQ(library.GetStuff(Id(9)), nullptr);
}

TEST(ItemsLibrary, ASmallPoolIsGivenWholeInOrderThenDistinctRandomOnes) {
    engine::Random::SetSeed(7);
    const ItemsLibrary library = Library(5);
    const std::set<engine::Guid> collected = {Id(2)};
    const std::vector<engine::Guid> exclude = {Id(4)};
    const std::vector<engine::Guid> ids = Ids(library.GetRandomStuff(8, exclude, collected));
    // Entry 2 is collected and 4 excluded, which leaves a pool of three. Eight picks are two whole
    // passes in list order, 3 + 3, and then two random entries.
    ASSERT_EQ(ids.size(), 8u);
    const std::vector<engine::Guid> pool = {Id(1), Id(3), Id(5)};
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 3), pool);
    EXPECT_EQ(std::vector(ids.begin() + 3, ids.begin() + 6), pool);
    EXPECT_NE(ids[6], ids[7]) << "the last pass never repeats";
    for (const engine::Guid& id : ids) {
        EXPECT_NE(std::find(pool.begin(), pool.end(), id), pool.end());
    }
}

TEST(ItemsLibrary, ALargePoolGivesDistinctEntries) {
    engine::Random::SetSeed(11);
    const ItemsLibrary library = Library(10);
    std::vector<engine::Guid> ids = Ids(library.GetRandomStuff(8, {}, {}));
    ASSERT_EQ(ids.size(), 8u);
    // The picks may come in any order, and std::unique finds only neighbouring repeats, so the
    // list is sorted first.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST(ItemsLibrary, AnEmptyPoolAnswersEmpty) {
    const ItemsLibrary library = Library(2);
    // Asking for eight from nothing has to end with an empty list, although a small pool is
    // otherwise repeated until the count is reached.
    EXPECT_TRUE(library.GetRandomStuff(8, {}, {Id(1), Id(2)}).empty());
    EXPECT_TRUE(Library(0).GetRandomStuff(3, {}, {}).empty());
}

TEST(HashedString, SameNonEmptyNamesMatchAndEmptyOnesNever) {
    const HashedString cup("cup");
    // A second object with the same text shows that the contents are compared, not the addresses.
    const HashedString otherCup("cup");
    const HashedString plate("plate");
    const HashedString empty;
    EXPECT_TRUE(HashedString::IsEqual(&cup, &otherCup));
    EXPECT_FALSE(HashedString::IsEqual(&cup, &plate));
    // Even an object compared with itself does not match when empty, so two unnamed things are
    // never taken for the same.
    EXPECT_FALSE(HashedString::IsEqual(&empty, &empty));
    EXPECT_FALSE(HashedString::IsEqual(&cup, nullptr));
    EXPECT_EQ(empty.HashCode(), 0);
    EXPECT_EQ(cup.HashCode(), HashedString::StringHash("cup")) << "the hash is fixed across runs";
}

} // namespace
} // namespace stowly
