/*
 * Checks what the engine reports about its surroundings: the user's language, the clipboard, the
 * screen's safe area, the machine and a lasting device identifier. The language tests steer the
 * result through environment variables, while the screen tests set the size and area themselves.
 * Machine facts differ between computers, so those are mostly tested for being present or
 * positive.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clipboard.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Locale.h"
#include "engine/platform/ProcessStatistics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Locale, LanguageIsTheTwoLetterCodeOfTheLocale) {
    // The code is what stands before the first of the separators _, -, . or @, in lower case, and
    // counts only when it is two letters long. So "pt-BR" gives "pt", while "deu" and "C" give
    // nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"}, {"sr@latin", "sr"}, {"C", ""},
        {"POSIX", ""},         {"", ""},        {"deu", ""},  {"C.UTF-8", ""},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Locale::LanguageOf(locale), language) << locale;
    }
}

/// Sets the four variables that name the user's language; a null value unsets one.
void SetLanguageEnvironment(const char* language, const char* all, const char* messages, const char* lang) {
    // All four are written or removed on every call, so no value from the machine or from an
    // earlier case can decide the result.
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", all}, {"LC_MESSAGES", messages}, {"LANG", lang}};
    for (const auto& [name, value] : variables) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
}

TEST(Locale, DeviceLanguageFollowsTheEnvironmentsPrecedenceWithEnglishAsFallback) {
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        std::string_view expected;
    };
    // The columns run from the strongest variable to the weakest: LANGUAGE, LC_ALL, LC_MESSAGES,
    // LANG. In the fourth row LC_ALL says Arabic and LANG Russian, but the list in LANGUAGE starts
    // with de_AT, so German wins.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "ru_RU.UTF-8", "ru"},
        {nullptr, nullptr, "ja_JP.UTF-8", "ru_RU.UTF-8", "ja"},
        {nullptr, "ar_EG.UTF-8", "ja_JP.UTF-8", "ru_RU.UTF-8", "ar"},
        {"de_AT:de:en", "ar_EG.UTF-8", nullptr, "ru_RU.UTF-8", "de"},
        {"C:ja", nullptr, nullptr, "ru_RU.UTF-8", "ja"}, // the first usable entry of the list
        {"", nullptr, nullptr, "ru_RU.UTF-8", "ru"},     // an empty list says nothing
        {nullptr, "C", nullptr, "ru_RU.UTF-8", "en"},    // "C" in LC_ALL overrides LANG and means no language
        {nullptr, "", "de_DE", "ru_RU.UTF-8", "de"},     // an empty variable is as if unset
        {nullptr, nullptr, nullptr, "POSIX", "en"},
    };
    for (const Case& c : cases) {
        SetLanguageEnvironment(c.language, c.all, c.messages, c.lang);
        // Unset variables are printed as a dash, because streaming a null character pointer is
        // undefined.
        EXPECT_EQ(Locale::LanguageCode(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-")
            << " " << (c.lang ? c.lang : "-");
    }
}

TEST(Locale, SetLanguageWinsOverTheDevice) {
    SetLanguageEnvironment(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ(Locale::LanguageCode(), "de");
    // From here the chosen language hides the environment, which still says German.
    Locale::SetLanguageCode("en");
    EXPECT_EQ(Locale::LanguageCode(), "en");
    // This call drops the choice, so the device's language counts again. The choice is static, so
    // this also keeps it from reaching later tests.
    Locale::SetLanguageCode("");
    EXPECT_EQ(Locale::LanguageCode(), "de");
    ::setenv("LANG", "C", 1);
    // The variable has changed since the last call and the answer changes with it, so the device's
    // language is not remembered from an earlier call.
    EXPECT_EQ(Locale::LanguageCode(), "en");
}

TEST(Clipboard, KeepsTextWithoutADisplay) {
    EXPECT_EQ(Clipboard::GetText(), "");
    // The text has line breaks inside and at the end, and both must come back unchanged.
    Clipboard::SetText("System Info\n===========\n");
    EXPECT_EQ(Clipboard::GetText(), "System Info\n===========\n");
}

TEST(Screen, SafeAreaIsTheWholeScreenUnlessSetAndStaysInside) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 1920}));
    Screen::SetSafeArea(PixelRect{0, 0, 1080, 1800}); // a notch at the top
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 1800}));
    Screen::SetSafeArea(PixelRect{-10, 100, 2000, 5000});
    // The area is cut to the screen edge by edge. The left goes from -10 to 0 and the right from
    // 1990 to 1080; the top stays at 100 and the bottom goes from 5100 to 1920, which leaves a
    // height of 1820.
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 100, 1080, 1820}));
    // Removing the area restores the full screen and leaves no setting behind for later tests.
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 1920}));
}

TEST(DeviceInfo, DescribesTheMachine) {
    EXPECT_FALSE(DeviceInfo::DeviceName().empty());
    EXPECT_EQ(DeviceInfo::TypeName(), "Desktop");
    EXPECT_NE(DeviceInfo::OperatingSystem().find("Linux"), std::string::npos);
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
    EXPECT_GE(DeviceInfo::ProcessorCount(), 1);
    EXPECT_FALSE(DeviceInfo::ProcessorType().empty());
    EXPECT_EQ(DeviceInfo::GraphicsDeviceVersion(), "") << "no context yet";
    // False tells the caller that no advertising identifier can be had here, so it should not wait
    // for the callback.
    EXPECT_FALSE(DeviceInfo::RequestAdvertisingIdentifier([](const std::string&) {}));
    EXPECT_GT(ProcessStatistics::ResidentMemoryKb(), 0);
}

TEST(DeviceInfo, UniqueIdentifierIsKeptInTheDataFolder) {
    testing::TemporaryFolder temp;
    auto opened = DataFolder::Open(temp.Path());
    ASSERT_TRUE(opened.folder);
    const std::string identifier = DeviceInfo::UniqueIdentifier(*opened.folder);
    EXPECT_EQ(identifier.size(), 32u);
    // The file ends in a newline that is not part of the identifier, so reading it back has to
    // strip that character.
    EXPECT_EQ(testing::ReadFile(temp / "device-id"), identifier + "\n");
    // The second call has to return the stored identifier instead of making a new one.
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(*opened.folder), identifier);
}

} // namespace
} // namespace engine
