/*
 * Checks the conversion of mixed-direction text into left-to-right display order, and the table of
 * character directions behind it. The conversion splits text into runs of one direction, puts the
 * runs in opposite order and reverses the characters of right-to-left runs. The first group of
 * tests uses the shared table and needs the assets path; the second parses records and reads
 * tables from memory streams.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/localisation/BidirectionalTextUtils.h"
#include "ui/localisation/UnicodeTable.h"

namespace quillora::localization::unicode {
namespace {

// Arabic letters alef, lam, baa and taa; Hebrew alef; and an emoji outside the basic plane.
const std::string Alef = "\u0627";
const std::string Lam = "\u0644";
const std::string Baa = "\u0628";
const std::string Taa = "\u062A";
const std::string HebrewAlef = "\u05D0";
const std::string Smile = "\U0001F600";

class BidirectionalTextTest : public ::testing::Test {
protected:
    // Sets the assets path before the test body runs, so that it is in place when the shared table
    // is first asked for.
    void SetUp() override {
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // A fatal failure here also skips the test body; without it a null pointer would go into
        // std::string, which is undefined.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
    }
};

TEST_F(BidirectionalTextTest, BuiltTableKnowsTheDirectionsOfScripts) {
    const UnicodeTable& table = UnicodeTable::Shared();
    EXPECT_EQ(table.GetBidirectionalCategory(U'a'), BidirectionalCategory::LeftToRight);
    EXPECT_EQ(table.GetBidirectionalCategory(0x05D0), BidirectionalCategory::RightToLeft);
    EXPECT_EQ(table.GetBidirectionalCategory(0x0627), BidirectionalCategory::RightToLeftArabic);
    // Digits and spaces have no direction of their own, which is why they can join the run next to
    // them in the cases below.
    EXPECT_EQ(table.GetBidirectionalCategory(U'7'), BidirectionalCategory::Undefined);
    EXPECT_EQ(table.GetBidirectionalCategory(U' '), BidirectionalCategory::Undefined);
    EXPECT_TRUE(table.IsRtlChar(0x0644));
    EXPECT_FALSE(table.IsRtlChar(U'x'));
}

TEST_F(BidirectionalTextTest, RunsSwapPlacesAndRightToLeftRunsAreReversed) {
    // `text` is in reading order and `shown` is the same text as laid out from left to right.
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Hello, 42!", "Hello, 42!"},
        {Alef + Lam + Baa, Baa + Lam + Alef},
        {Alef + Lam + " xy", " xy" + Lam + Alef},
        // Digits keep their order inside the left-to-right run between two Arabic words.
        {Alef + Lam + " 123 " + Baa + Taa, Taa + Baa + " 123 " + Lam + Alef},
        {HebrewAlef + "ab", "ab" + HebrewAlef},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(c.text), c.shown) << c.text;
    }
}

TEST_F(BidirectionalTextTest, CharacterOutsideTheBasicPlaneKeepsItsBytesAndTheLength) {
    // In UTF-8 the two letters take 2 bytes each and the emoji 4, 8 in all. Reversing must move
    // whole characters, as turning bytes or surrogate halves around would break the emoji.
    const std::string text = Alef + Lam + Smile;
    const std::string shown = BidirectionalTextUtils::ConvertToLtr(text);
    EXPECT_EQ(shown.size(), text.size());
    EXPECT_EQ(shown, Smile + Lam + Alef);
}

// Texts up to the shared buffer's size reuse it; a longer one gets a buffer of its own and converts the same way.
TEST_F(BidirectionalTextTest, TextsLongerThanTheSharedBufferConvertWhole) {
    // A text of exactly the capacity still gets the shared buffer; one unit more gets another.
    EXPECT_EQ(BidirectionalTextUtils::RentBuffer(BidirectionalTextUtils::BufferCapacity),
              BidirectionalTextUtils::RentBuffer(1));
    EXPECT_NE(BidirectionalTextUtils::RentBuffer(BidirectionalTextUtils::BufferCapacity + 1),
              BidirectionalTextUtils::RentBuffer(1));
    std::string text;
    std::string shown;
    // Each pass adds 5 bytes, two letters of 2 and a space, and stops just past the capacity. The
    // expected text grows at the front, because later words are shown further left.
    while (text.size() <= BidirectionalTextUtils::BufferCapacity) {
        text += Alef + Baa + " ";
        shown = " " + Baa + Alef + shown;
    }
    // One right-to-left run after another, with spaces in between: each is reversed and the line mirrored.
    EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr(text), shown);
    EXPECT_EQ(BidirectionalTextUtils::ConvertToLtr("ab"), "ab") << "the shared buffer is free again";
}

TEST(UnicodeTableTest, RecordsParseFromDatabaseLinesAndReadBack) {
    // The first field is the code in hexadecimal and the fifth the direction: AL becomes
    // RightToLeftArabic, while EN has no category here and becomes Undefined.
    const auto arabic = UnicodeTableRecord::Parse("0627;ARABIC LETTER ALEF;Lo;0;AL;;;;;N;;;;;");
    ASSERT_TRUE(arabic.has_value());
    EXPECT_EQ(arabic->Code, 0x0627);
    EXPECT_EQ(arabic->Category, BidirectionalCategory::RightToLeftArabic);
    EXPECT_EQ(UnicodeTableRecord::Parse("0030;DIGIT ZERO;Nd;0;EN;;0;0;0;N;;;;;")->Category,
              BidirectionalCategory::Undefined);
    // A code that isn't hexadecimal, or a line that ends before the direction field, gives an
    // empty optional and doesn't throw.
    EXPECT_FALSE(UnicodeTableRecord::Parse("zz;BROKEN;Lo;0;L").has_value());
    EXPECT_FALSE(UnicodeTableRecord::Parse("0041;SHORT").has_value());

    // One stream serves for writing and reading: a string stream keeps separate positions for the
    // two, so reading starts at the header without a rewind.
    std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
    const char header[8] = {1, 0, 0, 0, 1, 0, 0, 0};
    file.write(header, sizeof(header));
    // Write puts out the record alone, so the header has to go into the stream before it.
    arabic->Write(file);
    const UnicodeTable table = UnicodeTable::Read(file);
    EXPECT_TRUE(table.IsRtlChar(0x0627));
    EXPECT_EQ(table.Records().size(), 1u);
}

TEST(UnicodeTableTest, AnotherVersionIsAFormatError) {
    // The length is given because the bytes contain zeros; without it the string would end at the
    // first one.
    std::stringstream file(std::string("\x02\x00\x00\x00\x00\x00\x00\x00", 8));
    try {
        UnicodeTable::Read(file);
        // Reached only if Read returns normally, so a missing exception fails the test too.
        FAIL() << "version 2 was read";
    } catch (const engine::FormatError& error) {
        EXPECT_STREQ(error.what(), "Not supported version on file (2).");
    }
}

} // namespace
} // namespace quillora::localization::unicode
