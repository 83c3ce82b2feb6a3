/*
 * Checks the module that fills a text component from the localization service: lookup by key,
 * display order, mirrored alignment and font size for Arabic, fallback to English, custom texts
 * and formatters. SetUp prepares an English and an Arabic string set but doesn't start the
 * service; each test decides when to call RunService, as modules may be enabled before or after
 * it. The service and the current culture are shared by the whole process, so SetUp sets the
 * culture again and each test brings its own provider and config.
 */
#include <string>

#include "engine/canvas/Text.h"
#include "tests/ui/InterfaceFixture.h"
#include "ui/localisation/BidirectionalTextUtils.h"
#include "ui/localisation/LocalizedTextModule.h"
#include "ui/services/localization/InMemoryLocalizationProvider.h"
#include "ui/services/localization/LanguageSettings.h"
#include "ui/services/localization/LocalizationService.h"
#include "ui/services/localization/LocalizationServiceConfig.h"

namespace quillora::ui {
namespace {

using localization::Culture;
using localization::LocalizationService;

const std::string ArabicSettings = "\u0627\u0644\u0625\u0639\u062F\u0627\u062F\u0627\u062A"; // "settings"

class LocalizedTextModuleTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const char* source = std::getenv("NOOKWISE_SOURCE_DIR");
        // Ends the setup before a null pointer is turned into a std::string.
        ASSERT_NE(source, nullptr);
        ::setenv("NOOKWISE_ASSETS", (std::string(source) + "/assets").c_str(), 1);
        // Tests switch to Arabic, and the current culture would otherwise carry over into the next
        // test.
        Culture::SetCurrent(Culture::Get("en-US"));
        provider->SetLocalizedStrings("en-US", {{"title", "Settings"}, {"only_en", "Only"}});
        // "only_en" is left out here on purpose, so that looking it up in Arabic has to fall back
        // to English.
        provider->SetLocalizedStrings("ar", {{"title", ArabicSettings}});
        config->SetLocalizationProvider(provider);
        config->LanguageSettings().Add(std::make_shared<localization::LanguageSettings>(
            "AR", std::vector<localization::FontOverride>{
                      localization::FontOverride("Comfortaa", "Noto Sans Arabic", 1.5f)}));
    }

    // The config goes in before Run, which starts the service with the strings and font overrides
    // it holds.
    void RunService() {
        service.SetConfig(config, nullptr);
        service.Run();
    }

    // The defaults suit the Arabic case: a right alignment that can be seen to mirror, and a size
    // of 25 that becomes 37.5 with the factor 1.5. "Loading" is what stays visible until a module
    // replaces it.
    engine::Text& AddText(engine::TextAnchor alignment = engine::TextAnchor::UpperRight, float size = 25.0f) {
        auto& rect = AddRect(*canvasObject, "Title", {540, 1500}, {800, 120});
        auto& text = rect.GetSceneObject().AddComponent<engine::Text>();
        text.SetAlignment(alignment);
        text.SetFontSize(size);
        text.SetText("Loading");
        return text;
    }

    // A reference to the one instance of the process, while the provider and config below are new
    // for each test.
    LocalizationService& service = LocalizationService::Instance();
    std::shared_ptr<localization::InMemoryLocalizationProvider> provider =
        std::make_shared<localization::InMemoryLocalizationProvider>();
    std::shared_ptr<localization::LocalizationServiceConfig> config =
        std::make_shared<localization::LocalizationServiceConfig>();
};

TEST_F(LocalizedTextModuleTest, ArabicTextIsShownInDisplayOrderWithMirroredAlignmentAndItsFontSize) {
    RunService();
    engine::Text& text = AddText();
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    // With true the text is updated within the call, so it can be checked without a frame.
    module.SetKey("title", true);
    EXPECT_EQ(text.GetText(), "Settings");
    ASSERT_TRUE(service.SetCurrentCulture("ar"));
    Frame();
    EXPECT_EQ(text.GetText(), localization::unicode::BidirectionalTextUtils::ConvertToLtr(ArabicSettings));
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperLeft);
    EXPECT_FLOAT_EQ(text.FontSize(), 38.0f); // 37.5 rounds to the even 38
    // A forced update starts from the alignment the text had at first; mirroring the current one
    // again would turn UpperLeft back into UpperRight.
    module.UpdateView(true);
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperLeft); // never mirrored twice

    // Switching the override off brings back the original alignment, so the module has to keep it
    // while the mirrored one is shown.
    module.SetAllowTextAlignmentOverriding(false);
    Frame();
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperRight);
}

TEST_F(LocalizedTextModuleTest, FallbackToEnglishIsNeitherReorderedNorMirrored) {
    RunService();
    engine::Text& text = AddText();
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    // The current culture is Arabic but the string found is English. Order and alignment follow
    // the culture of the string, or "Only" would come out reversed.
    service.SetCurrentCulture("ar");
    module.SetKey("only_en", true);
    EXPECT_EQ(text.GetText(), "Only");
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperRight);
}

TEST_F(LocalizedTextModuleTest, TextDisabledWhileTheCultureChangedIsRefreshedWhenEnabled) {
    RunService();
    engine::Text& text = AddText();
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    module.SetKey("title", true);
    // The culture changes while the object is inactive, so the module has to catch up when it is
    // enabled again. The check follows SetActive without a frame, so that happens within the call.
    text.GetSceneObject().SetActive(false);
    service.SetCurrentCulture("ar");
    Frame();
    text.GetSceneObject().SetActive(true);
    EXPECT_EQ(text.GetText(), localization::unicode::BidirectionalTextUtils::ConvertToLtr(ArabicSettings));
}

TEST_F(LocalizedTextModuleTest, CustomTextKeepsTheCultureItWasSetIn) {
    RunService();
    engine::Text& text = AddText();
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    // The text belongs to en-US, the culture at this moment, and the later switch to Arabic
    // neither reorders nor mirrors it.
    module.SetCustomText("Room 12", true);
    service.SetCurrentCulture("ar");
    Frame();
    EXPECT_EQ(text.GetText(), "Room 12");
    EXPECT_EQ(text.Alignment(), engine::TextAnchor::UpperRight);
}

TEST_F(LocalizedTextModuleTest, ModuleEnabledBeforeTheServiceWaitsForItShowingItsInactiveText) {
    engine::Text& text = AddText();
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    // The service doesn't run yet: the module logs that, leaves the text alone and keeps the key.
    // Starting the service then fills in "Settings" without another call to the module.
    module.SetKey("title");
    EXPECT_TRUE(LoggedContaining("LocalizationService is not ready."));
    EXPECT_EQ(text.GetText(), "Loading");
    RunService();
    EXPECT_EQ(text.GetText(), "Settings");
}

TEST_F(LocalizedTextModuleTest, TheFormatterAppliesWhetherOrNotTheServiceRuns) {
    engine::Text& text = AddText();
    text.SetText("Room {0}");
    auto& module = text.GetSceneObject().AddComponent<LocalizedTextModule>();
    // The formatter relies on finding "{0}" in each value it gets: with no match, find returns
    // npos and replace throws std::out_of_range.
    module.SetFormatter([](const Culture&, const std::string& value) {
        std::string result = value;
        result.replace(result.find("{0}"), 3, "7");
        return result;
    });
    // Without the service there is no string to look up, so the formatter is applied to the text's
    // own "Room {0}".
    module.UpdateView(true);
    EXPECT_EQ(text.GetText(), "Room 7") << "before the service runs";
    RunService();
    // The placeholder is supplied anew, because the text shown by now is "Room 7".
    module.SetCustomText("Room {0}", true);
    EXPECT_EQ(text.GetText(), "Room 7") << "in the service's culture";
}

TEST_F(LocalizedTextModuleTest, AlignmentMirrorsLeftAndRightOnly) {
    using engine::TextAnchor;
    // Left and right change places while the vertical part stays, so UpperLeft becomes UpperRight
    // and MiddleRight becomes MiddleLeft.
    EXPECT_EQ(LocalizedTextModule::OverrideRltTextAlignment(TextAnchor::UpperLeft), TextAnchor::UpperRight);
    EXPECT_EQ(LocalizedTextModule::OverrideRltTextAlignment(TextAnchor::MiddleRight), TextAnchor::MiddleLeft);
    EXPECT_EQ(LocalizedTextModule::OverrideRltTextAlignment(TextAnchor::LowerCenter), TextAnchor::LowerCenter);
    // A value without a left or right counterpart comes back unchanged, here a cast 12.
    EXPECT_EQ(LocalizedTextModule::OverrideRltTextAlignment(static_cast<TextAnchor>(12)), static_cast<TextAnchor>(12));
}

} // namespace
} // namespace quillora::ui
