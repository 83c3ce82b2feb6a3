/*
 * Tests how texts are found, formatted and switched between languages, first through the whole
 * service and then through its parts. The service is configured, then run, and only then queried;
 * it asks the provider for a text in the current culture, falls back to English and at last
 * returns the key itself. The current culture is shared by the process, and the service keeps it
 * equal to its own. The later tests cover culture names, placeholders, the CSV table, the language
 * list and the shipped settings without running the service.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"
#include "ui/services/localization/Culture.h"
#include "ui/services/localization/CultureNotFoundError.h"
#include "ui/services/localization/InMemoryLocalizationProvider.h"
#include "ui/services/localization/KeyNotFoundError.h"
#include "ui/services/localization/LanguageSettings.h"
#include "ui/services/localization/LocalizationService.h"
#include "ui/services/localization/LocalizationServiceConfig.h"
#include "ui/services/localization/LocalizationServiceConfigAsset.h"
#include "ui/services/localization/PeloraCsvLocalizationProvider.h"

namespace quillora::localization {
namespace {

/// One service per process: each test configures and runs it once.
class LocalizationServiceTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The current culture outlives a single test, so each one starts from the same known
        // value.
        Culture::SetCurrent(Culture::Get("en-US"));
        // The gaps between the languages are deliberate: "only_en" is missing outside English to
        // force the fallback, and the German "level" takes one more argument than the English one.
        provider->SetLocalizedStrings("en-US", {{"title", "Settings"}, {"level", "Room {0}"}, {"only_en", "Only"}});
        provider->SetLocalizedStrings("de-DE", {{"title", "Einstellungen"}, {"level", "Zimmer {0} von {1}"}});
        provider->SetLocalizedStrings("ar", {{"title", "الإعدادات"}});
        config->SetLocalizationProvider(provider);
        // Written in capitals on purpose: the tests look it up as "ar" and "ar-SA". English gets
        // no entry in this list.
        config->LanguageSettings().Add(std::make_shared<LanguageSettings>(
            "AR", std::vector<FontOverride>{FontOverride("Comfortaa", "Noto Sans Arabic", 1.5f)}));
        config->LanguageSettings().Add(std::make_shared<LanguageSettings>("de-DE"));
    }

    LocalizationService& service = LocalizationService::Instance();
    std::shared_ptr<InMemoryLocalizationProvider> provider = std::make_shared<InMemoryLocalizationProvider>();
    std::shared_ptr<LocalizationServiceConfig> config = std::make_shared<LocalizationServiceConfig>();
};

TEST_F(LocalizationServiceTest, QueriesBeforeRunAreRefused) {
    EXPECT_THROW(service.GetLocalizedString("title"), engine::InvalidOperationError);
    EXPECT_THROW(service.SetCurrentCulture("de-DE"), engine::InvalidOperationError);
    EXPECT_THROW(service.GetSupportedCultures(), engine::InvalidOperationError);
    int readies = 0;
    // Subscribed before Run, as the event is raised during it. The count of 1 also rules out a
    // repeat.
    service.Ready().SubscribeFor(engine::ApplicationLifetime(), [&readies] { ++readies; });
    // The second argument may adjust the configuration before the run; null leaves it as it is.
    service.SetConfig(config, nullptr);
    service.Run();
    EXPECT_EQ(readies, 1);
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_EQ(service.GetLocalizedString("title"), "Settings");
}

TEST_F(LocalizationServiceTest, KeysResolveFallBackToEnglishAndFormatInTheTextsCulture) {
    service.SetConfig(config, [](ILocalizationServiceConfig& configuration) {
        configuration.SetCurrentCulture(Culture::Get("de-DE"));
    });
    service.Run();
    EXPECT_EQ(service.CurrentCultureName(), "de-DE");
    // Running the service also changes the culture of the process, so code that formats without
    // the service agrees with it.
    EXPECT_EQ(Culture::Current().Name(), "de-DE");
    const LocalizedStringEntity title = service.GetLocalizedStringEntity("title");
    EXPECT_EQ(title.Value, "Einstellungen");
    EXPECT_NE(title.LanguageSettings, nullptr);
    const LocalizedStringEntity fallback = service.GetLocalizedStringEntity("only_en");
    EXPECT_EQ(fallback.Value, "Only");
    // The entity names the culture the text was found in, not the one asked for, so its arguments
    // can be formatted to match the words around them.
    EXPECT_EQ(fallback.Culture.Name(), "en-US");
    const LocalizedStringEntity missing = service.GetLocalizedStringEntity("nowhere");
    // With no text in German or English the key is returned, and the culture stays the current
    // one.
    EXPECT_EQ(missing.Value, "nowhere");
    EXPECT_EQ(missing.Culture.Name(), "de-DE");
    const std::vector<TextFormat::Argument> arguments{std::int64_t{3}, 2.5};
    // The same 2.5 is written as "2,5", because the text found is German.
    EXPECT_EQ(service.GetLocalizedString("level", arguments), "Zimmer 3 von 2,5");

    // The service reads both switches on each query, so they work after Run. With only the
    // fallback off, the key still comes back; with both off, there is nothing left to return and
    // the lookup throws.
    config->SetAllowCultureFallback(false);
    EXPECT_EQ(service.GetLocalizedString("only_en"), "only_en");
    config->SetAllowKeyReturn(false);
    try {
        service.GetLocalizedString("only_en");
        // Reached only if the lookup returned, so a missing exception can't pass unnoticed.
        FAIL() << "an unresolved key was accepted";
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "Failed to resolve localization key 'only_en'.");
    }
}

TEST_F(LocalizationServiceTest, CultureSwitchRaisesOnceAndRefusalsKeepTheOldCulture) {
    service.SetConfig(config, nullptr);
    service.Run();
    int changes = 0;
    service.ChangedCurrentCulture().SubscribeFor(engine::ApplicationLifetime(), [&changes] { ++changes; });
    // Choosing the culture already in use succeeds but raises no event.
    EXPECT_TRUE(service.SetCurrentCulture("en-US"));
    EXPECT_EQ(changes, 0);
    // A well-formed culture without texts is refused with false, whereas a name that isn't a
    // culture at all throws. Both leave the old culture in place.
    EXPECT_FALSE(service.SetCurrentCulture("pt-PT"));
    EXPECT_EQ(service.CurrentCultureName(), "en-US");
    EXPECT_THROW(service.SetCurrentCulture("not a culture"), CultureNotFoundError);
    EXPECT_TRUE(service.SetCurrentCulture("ar"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(service.GetLocalizedString("title"), "الإعدادات");
    ASSERT_NE(service.CurrentLanguageSettings(), nullptr);
    EXPECT_EQ(service.CurrentLanguageSettings()->GetFontOverride("Comfortaa")->SizeMultiplier(), 1.5f);
    // There is no entry for "ar-SA", so the lookup goes on with the language part alone and finds
    // the Arabic entry.
    EXPECT_EQ(service.GetLanguageSettings("ar-SA"), service.CurrentLanguageSettings()) << "by its language";

    // Changes the process culture behind the service's back, and the service must undo it.
    Culture::SetCurrent(Culture::Get("ja-JP"));
    EXPECT_EQ(service.CurrentCultureName(), "ar");
    EXPECT_EQ(Culture::Current().Name(), "ar") << "the service puts its culture back";
}

TEST_F(LocalizationServiceTest, WithoutConfigurationTheStubRunsDisabled) {
    // Run without SetConfig does not throw. Queries are then answered with empty results or the
    // key, unlike queries made before Run.
    service.Run();
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_TRUE(service.GetSupportedCultures().empty());
    EXPECT_EQ(service.GetLanguageSettings("ar"), nullptr);
    EXPECT_EQ(service.GetLocalizedString("title"), "title");
}

TEST(CultureTest, DisplayNamesSpellLanguageAndRegionOut) {
    EXPECT_EQ(Culture::Get("de-DE").DisplayName(), "German (Germany)");
    EXPECT_EQ(Culture::Get("ar").DisplayName(), "Arabic");
    EXPECT_EQ(Culture::Get("en-us").DisplayName(), "English (United States)");
    // Codes without a known name are shown as written, and the region stands in brackets only if
    // the name has one.
    EXPECT_EQ(Culture::Get("xx-QQ").DisplayName(), "xx (QQ)");
    EXPECT_EQ(Culture().DisplayName(), "");
}

TEST(CultureTest, NamesNormaliseAndCarryDirectionAndCase) {
    // Letter case is normalised by part: the language in lower case, the region in capitals, and a
    // script such as Hans with one capital.
    EXPECT_EQ(Culture::Get("EN-us").Name(), "en-US");
    EXPECT_EQ(Culture::Get("zh-hans").Name(), "zh-Hans");
    EXPECT_EQ(Culture::Get("ar").TwoLetterLanguageName(), "ar");
    EXPECT_TRUE(Culture::Get("ar").IsRightToLeft());
    EXPECT_FALSE(Culture::Get("de-DE").IsRightToLeft());
    // The German sharp s becomes two letters, so upper case can't be done one character at a time.
    EXPECT_EQ(Culture::Get("de-DE").ToUpper("straße"), "STRASSE");
    EXPECT_EQ(Culture::OfLanguage("ja").Name(), "ja-JP");
    // Only the shape of a name is checked: "xx-QQ" is accepted above, while these fail on length,
    // an empty region, an underscore or a digit.
    for (const char* bad : {"", "e", "english", "en-", "en-U", "en_US", "1n"}) {
        EXPECT_FALSE(Culture::TryGet(bad)) << bad;
    }
}

TEST(TextFormatTest, PlaceholdersTakeArgumentsAndMalformedOnesStayAsWritten) {
    const Culture english = Culture::Get("en-US");
    const std::vector<TextFormat::Argument> arguments{std::string("Ann"), std::int64_t{-7}, 0.25};
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Doubled braces give single ones, and "{1 }" shows that a space after the index is allowed.
    // Index 3 is one past the three arguments and the twenty-digit index is too large for 64 bits;
    // both stay in the text as written and do not throw.
    for (const Case& test : {Case{"{0} has {1} gems", "Ann has -7 gems"}, Case{"{2}", "0.25"},
                             Case{"{{0}} {0}", "{0} Ann"}, Case{"{3} {x} {", "{3} {x} {"}, Case{"}} {1 }", "} -7"},
                             Case{"{99999999999999999999}", "{99999999999999999999}"}}) {
        EXPECT_EQ(TextFormat::Format(test.pattern, arguments, english), test.expected) << test.pattern;
    }
    // Skipping two arguments makes 0.25 number 0, and the Russian culture writes it with a comma.
    EXPECT_EQ(TextFormat::Format("{0}", std::span(arguments).subspan(2), Culture::Get("ru-RU")), "0,25");
}

TEST(PeloraCsvLocalizationProviderTest, EnableRowAndEmptyCellsFallBackToEnglish) {
    // The enable row marks en, de and ar with a plus. The title row stops after the German cell,
    // so the Arabic one counts as empty.
    const auto provider = PeloraCsvLocalizationProvider::CreateFromText(
        "key,en,ru,de,fr,es,it,pt,ja,zh,ko,hi,ar\n_enable_lang,+,,+,,,,,,,,,+\ntitle,Settings,,Einstellungen\n");
    std::vector<std::string> names;
    for (const Culture& culture : provider->GetSupportedCultures()) {
        names.push_back(culture.Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"en-US", "de-DE", "ar"}));
    // Russian has a column but no plus, so the provider doesn't offer it.
    EXPECT_FALSE(provider->TryChangeCurrentCulture(Culture::Get("ru-RU")));
    ASSERT_TRUE(provider->TryChangeCurrentCulture(Culture::Get("ar")));
    // The Arabic cell is missing, so the text comes from English and says so in its culture.
    EXPECT_EQ(provider->GetLocalizedString("title")->Culture.Name(), "en-US");
    ASSERT_TRUE(provider->TryChangeCurrentCulture(Culture::Get("de-DE")));
    EXPECT_EQ(provider->GetLocalizedString("title")->Value, "Einstellungen");
}

TEST(LanguageSettingsCollectionTest, BlankAndRepeatedLanguagesAreRefused) {
    LanguageSettingsCollection collection;
    // A name of blanks only is refused like a repeated one, and languages are compared without
    // regard to case.
    EXPECT_THROW(collection.Add(std::make_shared<LanguageSettings>("  ")), engine::ArgumentOutOfRangeError);
    collection.Add(std::make_shared<LanguageSettings>("ar"));
    EXPECT_THROW(collection.Add(std::make_shared<LanguageSettings>("AR")), engine::ArgumentOutOfRangeError);
    EXPECT_NE(collection.Find("Ar"), nullptr);
    // Removal compares the language and not the object, so a fresh instance is enough. The count
    // of 0 then shows that the refused entries were not kept.
    EXPECT_TRUE(collection.Remove(LanguageSettings("aR")));
    EXPECT_EQ(collection.Count(), 0u);
}

} // namespace
} // namespace quillora::localization

namespace quillora::localization {
namespace {

TEST(LocalizationServiceConfigAssetTest, ShippedConfigurationKeepsFallbackAndKeyReturnOn) {
    const std::shared_ptr<LocalizationServiceConfigAsset> asset = LocalizationServiceConfigAsset::Load();
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->AllowCultureFallback());
    EXPECT_TRUE(asset->AllowKeyReturn());
    // The shipped settings name no culture of their own.
    EXPECT_TRUE(asset->CurrentCulture().IsEmpty());
    EXPECT_NE(asset->LanguageSettings().Find("ar"), nullptr);
}

} // namespace
} // namespace quillora::localization
