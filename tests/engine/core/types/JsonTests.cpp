/*
 * Checks that described C++ types turn into JSON and back. The types at the top tell a builder
 * their field names; Json::Write and Json::Read then work from those descriptions, and the type
 * registry links a "$type" name to a class behind a shared pointer. Most tests start from one
 * filled record, apply a small JSON object and look at what changed and what stayed. They pin the
 * written form, the merge rules for nested, shared and collection members, and the rule that a
 * refused value leaves the record as it was.
 */
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/Json.h"
#include "engine/core/types/Types.h"

namespace engine {
namespace {

// The order matters as well as the names: Gems is 0, Stars 1 and Tickets 2, and some tests write
// and read those numbers.
enum class Currency { Gems, Stars, Tickets };
void DescribeEnum(EnumBuilder<Currency>& type) {
    type.Value("Gems", Currency::Gems).Value("Stars", Currency::Stars).Value("Tickets", Currency::Tickets);
}

// The defaults are 5 and 7 rather than 0, so a test can tell a member that fell back to its
// default from one that was zeroed.
struct Reward {
    int _gems = 5;
    int _stars = 7;
    static void Describe(TypeBuilder<Reward>& type) {
        // Makes a read start from a default-constructed Reward instead of merging into the one
        // already there.
        type.ReadsAsNewValue();
        type.Field("_gems", &Reward::_gems);
        type.Field("_stars", &Reward::_stars);
    }
};

// Has no ReadsAsNewValue, so reading it updates the existing object and keeps the members that the
// JSON leaves out.
struct Nested {
    std::string label = "keep";
    int count = 1;
    static void Describe(TypeBuilder<Nested>& type) {
        type.Field("label", &Nested::label);
        type.Field("count", &Nested::count);
    }
};

// The virtual destructor makes the type polymorphic, which dynamic_cast needs and which lets a
// SharedHome be deleted through a pointer to Shared.
struct Shared {
    virtual ~Shared() = default;
    std::string id;
    static void Describe(TypeBuilder<Shared>& type) { type.Field("id", &Shared::id); }
};
struct SharedHome final : Shared {
    int rooms = 0;
    static void Describe(TypeBuilder<SharedHome>& type) {
        // Links the type to its base; the IsA check in the registry test depends on it.
        type.Base<Shared>();
        type.Field("rooms", &SharedHome::rooms);
    }
};

struct Vector2Int {
    int x = 0, y = 0;
};

// Holds one member for each kind of value the JSON code handles. A new kind needs a member here, a
// line in Describe and a value in FilledRecord, or the round trip won't cover it.
struct Everything {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int16_t shortValue = 0;
    std::uint16_t ushortValue = 0;
    int number = 0;
    std::uint32_t unsignedNumber = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    Currency currency = Currency::Gems;
    // Same type as currency, but described differently, so that both written forms of an enum are
    // covered in one record.
    Currency storedCurrency = Currency::Gems;
    Vector3 position;
    Vector2Int cell;
    Quaternion rotation;
    Color tint;
    Vector2 offset;
    Bounds box;
    std::vector<int> list;
    std::set<Currency> currencies;
    std::map<std::string, Reward> rewards;
    std::map<int, std::string> byNumber;
    std::map<Currency, int> byCurrency;
    // Has three states to keep apart: no list, an empty list and a filled one.
    std::optional<std::vector<int>> maybeList;
    Nested nested;
    std::shared_ptr<Shared> shared;
    std::vector<std::shared_ptr<Shared>> homes;
    int readOnlyCount() const { return static_cast<int>(list.size()); }

    static void Describe(TypeBuilder<Everything>& type) {
        type.Field("flag", &Everything::flag);
        type.Field("tiny", &Everything::tiny);
        type.Field("byte", &Everything::byte);
        type.Field("shortValue", &Everything::shortValue);
        type.Field("ushortValue", &Everything::ushortValue);
        type.Field("number", &Everything::number);
        type.Field("unsignedNumber", &Everything::unsignedNumber);
        type.Field("big", &Everything::big);
        type.Field("huge", &Everything::huge);
        type.Field("ratio", &Everything::ratio);
        type.Field("precise", &Everything::precise);
        type.Field("text", &Everything::text);
        type.Field("currency", &Everything::currency);
        // Applies to this field alone; currency above still writes its name.
        type.Field("storedCurrency", &Everything::storedCurrency).EnumsAsNumbers();
        type.Field("position", &Everything::position);
        type.Field("cell", &Everything::cell);
        type.Field("rotation", &Everything::rotation);
        type.Field("tint", &Everything::tint);
        type.Field("offset", &Everything::offset);
        type.Field("box", &Everything::box);
        type.Field("list", &Everything::list);
        type.Field("currencies", &Everything::currencies);
        type.Field("rewards", &Everything::rewards);
        type.Field("byNumber", &Everything::byNumber);
        type.Field("byCurrency", &Everything::byCurrency);
        type.Field("maybeList", &Everything::maybeList);
        type.Field("nested", &Everything::nested);
        type.Field("shared", &Everything::shared);
        type.Field("homes", &Everything::homes);
        // The value is computed by a getter with nothing to store into, so it appears in written
        // JSON and is ignored when read.
        type.Property("ListCount", &Everything::readOnlyCount);
    }
};

class JsonTest : public ::testing::Test {
protected:
    // GoogleTest calls this once per suite, and JsonBadValueTest inherits it, so the same
    // registrations can run twice in one process.
    static void SetUpTestSuite() {
        Types::Register<Shared>("Shared");
        Types::Register<SharedHome>("Test.SharedHome");
    }
};

// Gives the members values that differ from their defaults, so a field that is skipped in either
// direction shows up. Several integers sit at the ends of their ranges to catch a conversion
// through a type that is too narrow.
Everything FilledRecord() {
    Everything record;
    record.flag = true;
    record.tiny = -128;
    record.byte = 255;
    record.shortValue = -32768;
    record.ushortValue = 65535;
    record.number = -7;
    record.unsignedNumber = 4000000000u;
    record.big = -9000000000000000000;
    // Larger than a signed 64-bit integer can hold, so it has to travel as an unsigned number.
    record.huge = 18000000000000000000u;
    record.ratio = 0.1f;
    record.precise = 1.0 / 3.0;
    // Mixes a letter outside ASCII with quotation marks that need escaping in JSON text.
    record.text = "päckchen \"quoted\"";
    record.currency = Currency::Tickets;
    record.storedCurrency = Currency::Stars;
    record.position = {1.5f, -2, 3};
    record.cell = {4, -5};
    record.rotation = {0, 0.70710677f, 0, 0.70710677f};
    // The green channel is exactly 128 out of 255, so the colour fits into hex digits without
    // loss.
    record.tint = {1, 128.0f / 255.0f, 0, 1};
    record.offset = {0.5f, -0.25f};
    record.box = Bounds({1, 2, 3}, {2, 4, 6});
    record.list = {3, 1, 2};
    record.currencies = {Currency::Stars, Currency::Gems};
    record.rewards["first"] = Reward{10, 20};
    record.byNumber = {{-1, "minus"}, {12, "twelve"}};
    record.byCurrency = {{Currency::Stars, 3}};
    // An empty list inside the optional, which must not come back as an absent one.
    record.maybeList = std::vector<int>{};
    record.nested = {"changed", 9};
    auto home = std::make_shared<SharedHome>();
    home->id = "flat";
    home->rooms = 3;
    record.shared = home;
    // The first entry is the same object as record.shared, which a later test uses to see changes
    // through both. The second covers a null pointer inside a list.
    record.homes = {home, nullptr};
    return record;
}

TEST_F(JsonTest, EveryFieldKindSurvivesARoundTrip) {
    const Everything original = FilledRecord();
    const nlohmann::json written = Json::Write(original);

    Everything read;
    Json::Read(written, read);

    // Writing the copy again compares the described fields in one go. The checks below look at the
    // objects directly, in case writing and reading share the same mistake.
    EXPECT_EQ(Json::Write(read), written);
    EXPECT_EQ(read.huge, original.huge);
    EXPECT_EQ(read.ratio, original.ratio);
    EXPECT_EQ(read.precise, original.precise);
    EXPECT_EQ(read.text, original.text);
    EXPECT_EQ(read.rotation, original.rotation);
    EXPECT_EQ(read.box, original.box);
    ASSERT_TRUE(read.maybeList.has_value());
    EXPECT_TRUE(read.maybeList->empty());
    // The member is declared as a pointer to Shared, so this cast succeeds only if "$type" led the
    // reader to create the derived class.
    auto* home = dynamic_cast<SharedHome*>(read.shared.get());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->rooms, 3);
    // A null entry keeps its place in the list instead of being dropped.
    EXPECT_EQ(read.homes[1], nullptr);
}

TEST_F(JsonTest, WrittenFormIsTheDocumentedOne) {
    const nlohmann::json written = Json::Write(FilledRecord());

    EXPECT_EQ(written["currency"], "Tickets");
    EXPECT_EQ(written["storedCurrency"], 1);
    EXPECT_EQ(written["position"], nlohmann::json({{"x", 1.5}, {"y", -2.0}, {"z", 3.0}}));
    EXPECT_EQ(written["cell"], nlohmann::json({{"x", 4}, {"y", -5}}));
    // 128 is 80 in hex, and a fully opaque colour is written without alpha digits.
    EXPECT_EQ(written["tint"], "#FF8000");
    EXPECT_EQ(written["offset"], nlohmann::json({{"x", 0.5}, {"y", -0.25}}));
    EXPECT_EQ(written["box"]["size"], nlohmann::json({{"x", 2.0}, {"y", 4.0}, {"z", 6.0}}));
    // The set is ordered by enum value, so Gems comes first although Stars was inserted first.
    EXPECT_EQ(written["currencies"], nlohmann::json({"Gems", "Stars"}));
    // JSON object keys are strings, so number keys are written as text. As text they also sort
    // with "-1" ahead of "12".
    EXPECT_EQ(written["byNumber"], nlohmann::json({{"-1", "minus"}, {"12", "twelve"}}));
    EXPECT_EQ(written["byCurrency"], nlohmann::json({{"Stars", 3}}));
    EXPECT_EQ(written["shared"]["$type"], "Test.SharedHome");
    EXPECT_EQ(written["ListCount"], 3);
    EXPECT_TRUE(Json::Write(Everything{})["maybeList"].is_null());
}

TEST_F(JsonTest, MissingKeysKeepConstructorValuesAndUnknownKeysAreSkipped) {
    Everything read;
    // Set before the read and different from the default of 0, so the check shows that a missing
    // key keeps the current value.
    read.number = 42;
    Json::Read(nlohmann::json{{"text", "x"}, {"noSuchField", 1}, {"ListCount", 99}}, read);

    EXPECT_EQ(read.number, 42);
    EXPECT_EQ(read.text, "x");
    EXPECT_TRUE(read.list.empty()) << "a read-only property is written, never read";
}

TEST_F(JsonTest, StrictReadsRejectUnknownKeys) {
    Everything read;
    JsonReader strict;
    // Strictness belongs to the reader that is passed in; the same unknown key is skipped by a
    // read without it.
    strict.strict = true;
    EXPECT_THROW(Json::Read(nlohmann::json{{"noSuchField", 1}}, read, strict), JsonValueError);
}

TEST_F(JsonTest, EnumsReadFromNamesAndNumbers) {
    Everything read;
    // A map key is always text, so "1" has to be understood as the number of Stars.
    Json::Read(nlohmann::json{{"currency", "Stars"}, {"storedCurrency", 2}, {"byCurrency", {{"1", 5}}}}, read);
    EXPECT_EQ(read.currency, Currency::Stars);
    EXPECT_EQ(read.storedCurrency, Currency::Tickets);
    EXPECT_EQ(read.byCurrency.at(Currency::Stars), 5);
}

// One refused value: the member to set, the JSON to give it, and the text the error message must
// start with.
struct BadValueCase {
    const char* member;
    nlohmann::json value;
    const char* where;
};

// GoogleTest finds this by name and uses it to describe the case in its output instead of dumping
// raw bytes.
void PrintTo(const BadValueCase& bad, std::ostream* out) {
    *out << bad.member << " = " << bad.value.dump();
}

class JsonBadValueTest : public JsonTest, public ::testing::WithParamInterface<BadValueCase> {};

TEST_P(JsonBadValueTest, BadValueIsAnErrorThatLeavesTheOldValue) {
    const BadValueCase& bad = GetParam();
    Everything record = FilledRecord();
    // Taken before the attempt, so that the comparison at the end covers the whole record and not
    // just the named member.
    const nlohmann::json before = Json::Write(record);

    // ReadMember hands the error back as a string, where a strict Json::Read throws.
    const std::optional<std::string> error = Json::ReadMember(record, bad.member, bad.value);

    ASSERT_TRUE(error.has_value());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the expected text.
    EXPECT_EQ(error->rfind(bad.where, 0), 0u) << *error;
    // Also catches values that fail halfway: in the nested case the label "new" is valid, but the
    // bad count after it must leave the label as "changed".
    EXPECT_EQ(Json::Write(record), before);
}

// The expected text starts with the path to the wrong value, down to the element: list[1] is the
// second entry, after a valid 1. Several numbers lie one step outside their range, such as 128 for
// a signed byte and 2147483648 for an int. A whole number written as a float is judged by its
// range, as with 1e10, while 2.5 is refused for not being whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadValueTest,
    ::testing::Values(BadValueCase{"flag", 1, "flag: expected true or false"},
                      BadValueCase{"number", "7", "number: expected a whole number"},
                      BadValueCase{"number", 2.5, "number: expected a whole number"},
                      BadValueCase{"number", 2147483648LL, "number: 2147483648 is outside"},
                      BadValueCase{"tiny", 128, "tiny: 128 is outside -128 to 127"},
                      BadValueCase{"byte", -1, "byte: -1 is outside 0 to 255"},
                      BadValueCase{"unsignedNumber", 1e10, "unsignedNumber: 10000000000.0 is outside"},
                      BadValueCase{"big", 1e300, "big: 1e+300 is outside"},
                      BadValueCase{"huge", -1, "huge: -1 is outside"},
                      BadValueCase{"ratio", 1e39, "ratio: 1e+39 is too large"},
                      BadValueCase{"text", nullptr, "text: expected a string, found null"},
                      BadValueCase{"currency", "Coins", "currency: unknown name \"Coins\""},
                      BadValueCase{"list", nlohmann::json::array({1, "two"}), "list[1]: expected a whole number"},
                      BadValueCase{"rewards", {{"a", {{"_gems", true}}}}, "rewards[\"a\"]._gems: expected"},
                      BadValueCase{"byNumber", {{"x1", "a"}}, "byNumber[\"x1\"]: key \"x1\" is not a whole"},
                      BadValueCase{"position", {1, 2}, "position: expected 3 numbers"},
                      BadValueCase{"rotation", "up", "rotation: expected Euler degrees"},
                      BadValueCase{"tint", "#12345", "tint: \"#12345\" is not a colour"},
                      BadValueCase{"box", {{"size", {1, -1, 1}}}, "box: size: a box can't have a negative size"},
                      BadValueCase{"nested", {{"label", "new"}, {"count", "many"}}, "nested.count: expected"},
                      BadValueCase{"shared", {{"$type", "Nope"}}, "shared: \"Nope\" is not a registered"},
                      BadValueCase{"noSuchField", 1, "unknown field \"noSuchField\""}));

TEST_F(JsonTest, NullWhereACollectionBelongsReadsAsEmpty) {
    Everything record = FilledRecord();
    // The record starts with filled collections, so finding them empty shows that null clears them
    // instead of being skipped.
    Json::Read(nlohmann::json{{"list", nullptr}, {"rewards", nullptr}, {"currencies", nullptr}}, record);
    EXPECT_TRUE(record.list.empty());
    EXPECT_TRUE(record.rewards.empty());
    EXPECT_TRUE(record.currencies.empty());
}

TEST_F(JsonTest, OptionalTellsAbsentFromEmpty) {
    Everything record;
    Json::Read(nlohmann::json{{"maybeList", nlohmann::json::array()}}, record);
    EXPECT_TRUE(record.maybeList.has_value());
    // For an optional, null means absent, unlike the plain list above, where it means empty.
    Json::Read(nlohmann::json{{"maybeList", nullptr}}, record);
    EXPECT_FALSE(record.maybeList.has_value());
}

TEST_F(JsonTest, NestedRecordsMergeWhileValueRecordsStartFresh) {
    Everything record = FilledRecord();
    // Both objects leave out one member. The nested label keeps "changed", while the stars of
    // "first" go from 20 to the default 7 and don't keep the old value.
    Json::Read(nlohmann::json{{"nested", {{"count", 3}}}, {"rewards", {{"first", {{"_gems", 1}}}}}}, record);

    EXPECT_EQ(record.nested.label, "changed");
    EXPECT_EQ(record.nested.count, 3);
    EXPECT_EQ(record.rewards.at("first")._gems, 1);
    EXPECT_EQ(record.rewards.at("first")._stars, 7) << "absent members of a value record take their defaults";
}

TEST_F(JsonTest, ListsAreReplacedWhole) {
    Everything record = FilledRecord();
    // The old entries 3, 1 and 2 are gone: a list is neither appended to nor merged by position.
    Json::Read(nlohmann::json{{"list", {9}}}, record);
    EXPECT_EQ(record.list, std::vector<int>{9});
}

TEST_F(JsonTest, SharedRecordIsFilledInPlace) {
    Everything record = FilledRecord();
    // Keeps the plain address so the test can tell a filled object from a new one with equal
    // contents.
    const Shared* before = record.shared.get();
    // The "$type" names the class the object already has, so it can be updated where it is.
    // Replacing it would leave homes[0] pointing at the old one.
    Json::Read(nlohmann::json{{"shared", {{"$type", "Test.SharedHome"}, {"rooms", 5}}}}, record);
    EXPECT_EQ(record.shared.get(), before);
    EXPECT_EQ(static_cast<const SharedHome*>(before)->rooms, 5);
    EXPECT_EQ(record.homes[0].get(), before) << "who shares the record sees the change";
}

TEST_F(JsonTest, RotationReadsEulerDegreesAppliedZThenXThenY) {
    Everything record;
    Json::Read(nlohmann::json{{"rotation", {0, 90, 0}}}, record);
    // A quaternion holds half the angle, so 90 degrees about y gives sin 45 = cos 45 = 0.7071 in y
    // and w.
    EXPECT_NEAR(record.rotation.y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(record.rotation.w, 0.70710677f, 1e-6f);

    Json::Read(nlohmann::json{{"rotation", {90, 0, 90}}}, record);
    // Z first, then X: q = qX * qZ = (0.5, -0.5, 0.5, 0.5)
    EXPECT_NEAR(record.rotation.x, 0.5f, 1e-6f);
    // This sign tells the orders apart: applying X before Z would give +0.5 here and leave the
    // other three components the same.
    EXPECT_NEAR(record.rotation.y, -0.5f, 1e-6f);
    EXPECT_NEAR(record.rotation.z, 0.5f, 1e-6f);
    EXPECT_NEAR(record.rotation.w, 0.5f, 1e-6f);
}

TEST_F(JsonTest, ColoursReadFromHexAndArrays) {
    Everything record;
    Json::Read(nlohmann::json{{"tint", "#FF000080"}}, record);
    EXPECT_EQ(record.tint.r, 1.0f);
    // The last two digits, 80, are 128 out of 255, so alpha is slightly more than one half.
    EXPECT_EQ(record.tint.a, 128.0f / 255.0f);
    Json::Read(nlohmann::json{{"tint", {0.25, 0.5, 0.75}}}, record);
    EXPECT_EQ(record.tint.b, 0.75f);
    // Three numbers give no alpha, which then counts as fully opaque.
    EXPECT_EQ(record.tint.a, 1.0f);
    // 0.25 * 255 = 63.75 isn't a whole byte, so hex digits would change the colour; it is written
    // as numbers instead.
    EXPECT_TRUE(Json::Write(record)["tint"].is_array());
}

TEST_F(JsonTest, RegistryFindsTypesByQualifiedNameAndRefusesClashes) {
    // Comparing addresses works because a type has a single description object that TypeOf and
    // Find both return.
    EXPECT_EQ(Types::Find("Test.SharedHome"), &TypeOf<SharedHome>());
    EXPECT_TRUE(TypeOf<SharedHome>().IsA(TypeOf<Shared>()));
    EXPECT_EQ(Types::Find("Missing"), nullptr);
    // The name "Shared" already stands for another type; accepting it would make "$type" ambiguous
    // when reading.
    EXPECT_THROW(Types::Register<Nested>("Shared"), InvalidOperationError);
    // The opposite clash: the type already has a name, and a second one would leave open which to
    // write.
    EXPECT_THROW(Types::Register<Shared>("Other"), InvalidOperationError);
    // Repeating the exact same pair is accepted, which the shared set-up of the two suites relies
    // on.
    EXPECT_NO_THROW(Types::Register<Shared>("Shared"));
}

} // namespace
} // namespace engine
