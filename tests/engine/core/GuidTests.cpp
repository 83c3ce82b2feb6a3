/*
 * Checks reading, writing, generating, ordering and hashing of GUIDs. Parsing accepts several
 * spellings of one value, while writing gives a single form: lower case, with hyphens and without
 * braces. Generation draws from a shared seeded source, so a test that needs known results sets
 * the seed first.
 */
#include <set>
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/core/Guid.h"

namespace engine {
namespace {

constexpr const char* Sample = "0f8fad5b-d9cb-469f-a165-70867728950e";

TEST(Guid, TextRoundTrips) {
    const Guid guid = Guid::Parse(Sample);
    EXPECT_EQ(guid.ToString(), Sample);
    // Bytes are stored in the order of the text: the first pair, 0f, is byte 0 and the last, 0e,
    // is byte 15.
    EXPECT_EQ(guid.Bytes()[0], 0x0F);
    EXPECT_EQ(guid.Bytes()[15], 0x0E);
    EXPECT_EQ(Guid::Parse("0F8FAD5B-D9CB-469F-A165-70867728950E"), guid);
    EXPECT_EQ(Guid::Parse("{0f8fad5b-d9cb-469f-a165-70867728950e}"), guid);
    EXPECT_EQ(Guid::Parse("0f8fad5bd9cb469fa16570867728950e"), guid);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid::Parse("00000000-0000-0000-0000-000000000000").IsEmpty());
}

TEST(Guid, MalformedTextIsRefused) {
    // In order: empty, a digit short, a digit too many, a hyphen one place late, a letter outside
    // hexadecimal, spaces for hyphens, an unclosed brace, round brackets and trailing spaces.
    const char* bad[] = {"",
                         "0f8fad5b-d9cb-469f-a165-70867728950",
                         "0f8fad5b-d9cb-469f-a165-70867728950e0",
                         "0f8fad5bd-9cb-469f-a165-70867728950e",
                         "0f8fad5b-d9cb-469f-a165-70867728950g",
                         "0f8fad5b d9cb 469f a165 70867728950e",
                         "{0f8fad5b-d9cb-469f-a165-70867728950e",
                         "(0f8fad5b-d9cb-469f-a165-70867728950e)",
                         "0f8fad5b-d9cb-469f-a165-70867728950e  "};
    for (const char* text : bad) {
        EXPECT_FALSE(Guid::TryParse(text).has_value()) << text;
    }
    EXPECT_THROW(Guid::Parse("not a guid"), GuidFormatError);
}

TEST(Guid, NewGuidsAreVersion4AndRepeatForASeed) {
    Guid::SetSeed(5);
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    EXPECT_FALSE(a.IsEmpty());
    // Character 14 opens the third group (8 + 1 + 4 + 1) and holds the version. Character 19 opens
    // the fourth and holds the variant, whose top bits 10 leave only 8, 9, a or b.
    EXPECT_EQ(a.ToString()[14], '4');
    EXPECT_NE(std::string("89ab").find(a.ToString()[19]), std::string::npos);
    Guid::SetSeed(5);
    EXPECT_EQ(Guid::NewGuid(), a);
    EXPECT_EQ(Guid::NewGuid(), b);
}

TEST(Guid, OrderAndHashFollowTheBytes) {
    // The larger byte, ff, is last here, so the order comes out right only if bytes are compared
    // from the first one on.
    const Guid low = Guid::Parse("00000000-0000-0000-0000-0000000000ff");
    const Guid high = Guid::Parse("01000000-0000-0000-0000-000000000000");
    EXPECT_LT(low, high);
    EXPECT_LT(Guid::Empty(), low);
    std::unordered_set<Guid> set{low, high, Guid::Parse(Sample)};
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.count(Guid::Parse(Sample)), 1u);
    EXPECT_EQ(std::hash<Guid>{}(low), low.Hash());
    EXPECT_NE(low.Hash(), high.Hash());
}

} // namespace
} // namespace engine
