/*
 * Pins down how the save record stores currency amounts, which change events it raises, and how
 * the one save instance is installed. The currency tests write amounts to a fresh TestSaveData,
 * let a ChangeRecorder collect the events, and compare both the stored amounts and the reported
 * differences. The instance test works through static accessors instead, so its steps build on
 * each other and their order matters.
 */
#include <limits>
#include <tuple>

#include "engine/core/Errors.h"
#include "toolkit/save/SaveFixture.h"

namespace quillora::testing {
namespace {

using Change = std::tuple<int, int, int, std::string>;

/// Records every currency change that the record raises.
struct ChangeRecorder {
    // The callback captures this, so a recorder must stay where it was built; a copy would not
    // receive the events.
    explicit ChangeRecorder(QuillGameSaveData& record) {
        record.CurrencyChanged.SubscribeFor(lifetime,
                                            [this](int index, int value, int delta, const std::string& placement) {
                                                changes.emplace_back(index, value, delta, placement);
                                            });
    }
    engine::Lifetime lifetime;
    std::vector<Change> changes;
};

TEST(QuillGameSaveDataTest, SetCurrencyPadsReplacesAndAlwaysRaises) {
    TestSaveData record;
    ChangeRecorder recorder(record);
    // Fills slots 0 to 2, so the later write to slot 5 leaves a gap at 3 and 4 that has to be
    // padded with zeros.
    for (int index = 0; index < 3; ++index) {
        record.SetCurrency(index, 10, "p");
    }
    // The three setup writes raised events too; dropping them leaves the calls below as the sole
    // source of the expected list.
    recorder.changes.clear();

    EXPECT_TRUE(record.SetCurrency(5, 7, "p"));
    EXPECT_EQ(record.GetCurrency(3), 0);
    EXPECT_EQ(record.GetCurrency(4), 0);
    EXPECT_EQ(record.GetCurrency(5), 7);
    EXPECT_TRUE(record.SetCurrency(1, 10, "q"));
    EXPECT_FALSE(record.SetCurrency(-1, 5, "r"));

    // Slot 5 goes from 0 to 7, a difference of 7. Rewriting 10 over 10 still raises an event, with
    // difference 0. The padded slots and the refused index -1 raise none.
    const std::vector<Change> expected{{5, 7, 7, "p"}, {1, 10, 0, "q"}};
    EXPECT_EQ(recorder.changes, expected);
    EXPECT_EQ(record.GetCurrency(-1), 0);
    EXPECT_EQ(record.GetCurrency(6), 0);
}

TEST(QuillGameSaveDataTest, ChangeCurrencyAllowsDebtAndSaturatesAtTheLimits) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case {
        int start;
        int diff;
        int expected;
        int expectedDelta;
    };
    // The expected difference is the part really applied, not the part asked for: Max - 1 plus 5
    // stops at Max, so 1 is reported.
    const Case cases[] = {
        {20, -50, -30, -50},
        {Max - 1, 5, Max, 1},
        {Min + 1, -5, Min, -1},
        {Max, Max, Max, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.diff);
        TestSaveData record;
        record.SetCurrency(0, c.start, "setup");
        ChangeRecorder recorder(record);
        EXPECT_EQ(record.ChangeCurrency(0, c.diff, "shop"), c.expected);
        EXPECT_EQ(record.GetCurrency(0), c.expected);
        ASSERT_EQ(recorder.changes.size(), 1u);
        EXPECT_EQ(std::get<2>(recorder.changes[0]), c.expectedDelta);
    }
    TestSaveData record;
    // A negative index is answered as if the amount had been 0, so 0 + 9 gives 9, yet nothing
    // lands in slot 0.
    EXPECT_EQ(record.ChangeCurrency(-2, 9, "shop"), 9);
    EXPECT_EQ(record.GetCurrency(0), 0);
}

TEST(QuillGameSaveDataTest, SettingAFarAmountOverANegativeOneSaturatesTheDifference) {
    TestSaveData record;
    record.SetCurrency(0, -10, "debt");
    ChangeRecorder recorder(record);
    record.SetCurrency(0, std::numeric_limits<int>::max(), "cheat");
    ASSERT_EQ(recorder.changes.size(), 1u);
    // The true difference is Max + 10, which an int cannot hold, so it is reported as Max.
    EXPECT_EQ(std::get<2>(recorder.changes[0]), std::numeric_limits<int>::max());
}

/// Exposes the installation of the save instance.
struct InstallableSave final : QuillGameSaveDataOf<InstallableSave> {
    static void Describe(engine::TypeBuilder<InstallableSave>& type) { type.Base<QuillGameSaveData>(); }
    using QuillGameSaveData::ResetInstance;
    using QuillGameSaveData::SetInstance;
};

TEST(QuillGameSaveDataTest, TheSaveInstanceIsSetOnceAndSeenAsItsOwnTypeOnly) {
    auto first = std::make_shared<InstallableSave>();
    InstallableSave::SetInstance(first, "First");
    EXPECT_EQ(QuillGameSaveData::Instance(), first.get());
    EXPECT_EQ(first->Identifier(), std::string("First"));
    // A plain try block is used because the message is checked as well as the error type.
    try {
        InstallableSave::SetInstance(std::make_shared<InstallableSave>(), "Second");
        FAIL() << "a second instance was accepted";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "The singleton instance already exists and cannot be replaced.");
    }
    EXPECT_EQ(TestSaveData::Instance(), nullptr) << "the instance is of another type";
    auto replacement = std::make_shared<InstallableSave>();
    // ResetInstance replaces an installed instance where SetInstance refuses to.
    InstallableSave::ResetInstance(replacement, "Second");
    EXPECT_EQ(InstallableSave::Instance(), replacement.get());
}

} // namespace
} // namespace quillora::testing
