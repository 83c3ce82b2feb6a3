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
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"}, {"sr@latin", "sr"}, {"C", ""},
        {"POSIX", ""},         {"", ""},        {"deu", ""},  {"C.UTF-8", ""},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(Locale::LanguageOf(locale), language) << locale;
    }
}

TEST(Locale, SetLanguageWinsOverTheDevice) {
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    EXPECT_EQ(Locale::LanguageCode(), "de");
    Locale::SetLanguageCode("en");
    EXPECT_EQ(Locale::LanguageCode(), "en");
    Locale::SetLanguageCode("");
    EXPECT_EQ(Locale::LanguageCode(), "de");
    ::setenv("LANG", "C", 1);
    EXPECT_EQ(Locale::LanguageCode(), "en");
}

TEST(Clipboard, KeepsTextWithoutADisplay) {
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("System Info\n===========\n");
    EXPECT_EQ(Clipboard::GetText(), "System Info\n===========\n");
}

TEST(Screen, SafeAreaIsTheWholeScreenUnlessSetAndStaysInside) {
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 1920}));
    Screen::SetSafeArea(PixelRect{0, 0, 1080, 1800}); // a notch at the top
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 0, 1080, 1800}));
    Screen::SetSafeArea(PixelRect{-10, 100, 2000, 5000});
    EXPECT_EQ(Screen::SafeArea(), (PixelRect{0, 100, 1080, 1820}));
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
    EXPECT_FALSE(DeviceInfo::RequestAdvertisingIdentifier([](const std::string&) {}));
    EXPECT_GT(ProcessStatistics::ResidentMemoryKb(), 0);
}

TEST(DeviceInfo, UniqueIdentifierIsKeptInTheDataFolder) {
    testing::TemporaryFolder temp;
    auto opened = DataFolder::Open(temp.Path());
    ASSERT_TRUE(opened.folder);
    const std::string identifier = DeviceInfo::UniqueIdentifier(*opened.folder);
    EXPECT_EQ(identifier.size(), 32u);
    EXPECT_EQ(testing::ReadFile(temp / "device-id"), identifier + "\n");
    EXPECT_EQ(DeviceInfo::UniqueIdentifier(*opened.folder), identifier);
}

} // namespace
} // namespace engine
