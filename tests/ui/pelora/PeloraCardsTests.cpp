/*
 * Draws the SDK's cards and banner through the real presenter and renderer, then checks them by
 * their texts, by sampled pixels and by how the game's services react. Start writes the SDK's
 * settings to disk, starts the SDK, runs a host with fake input and sound, configures the ads
 * service and installs the presenter, in that order. Tests then open cards through the SDK or the
 * ads service and move time on with Frames or Seconds, since drawings appear and go as frames run.
 * Touches are injected at device level, apart from the fake input service that the ads code
 * switches off and on.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/FrameLoop.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "pelora/Pelora.h"
#include "tests/ui/UiFixture.h"
#include "ui/UiTypes.h"
#include "ui/localisation/BidirectionalTextUtils.h"
#include "ui/pelora/PeloraAdsServiceModule.h"
#include "ui/pelora/PeloraCardPresenter.h"
#include "ui/pelora/PeloraCardView.h"
#include "ui/services/ads/AdsService.h"
#include "ui/services/ads/IAdsImpressionResult.h"
#include "ui/services/ads/PeloraAdsPlacement.h"

namespace quillora::pelora_tools {
namespace {

namespace fs = std::filesystem;

// Half of the 1080 x 1920 reference size, so one reference unit is half a pixel in both
// directions.
constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 960;
constexpr double FrameSeconds = 1.0 / 60.0;

/// The game's assets with the direction table as their only resource: the settings asset there names types of the
/// game, above this layer.
fs::path AssetsWithoutSettings(const fs::path& folder) {
    // NOOKWISE_SOURCE_DIR has to be set, because the result of getenv goes straight into a path.
    const fs::path source = fs::path(std::getenv("NOOKWISE_SOURCE_DIR")) / "assets";
    fs::create_directories(folder / "resources");
    // Links the entries instead of copying them, and skips `resources`, which is a real folder
    // here so that it can hold a selection of its own.
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        if (entry.path().filename() != "resources") {
            fs::create_directory_symlink(entry.path(), folder / entry.path().filename());
        }
    }
    fs::create_symlink(source / "resources" / "UnicodeTable", folder / "resources" / "UnicodeTable");
    return folder;
}

/// A phone-sized headless screen with the interface's types, an event system, a host holding fake input and sound,
/// the ads service over the SDK stand-in, and the presenter that draws the SDK's cards.
class PeloraCardsTest : public engine::testing::RenderTest {
protected:
    void SetUp() override {
        Open(PhoneWidth, PhoneHeight);
        // A function-local static is initialised once per process, so the types are registered a
        // single time although SetUp runs before each test.
        static const bool registered = [] {
            engine::RegisterCanvasTypes();
            ui::RegisterUiTypes();
            return true;
        }();
        (void)registered;
        // The process id keeps test processes that run side by side out of each other's folders;
        // the removal below clears what an earlier process with the same id may have left.
        _folder = fs::temp_directory_path() / ("nookwise-cards-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        ::setenv("NOOKWISE_ASSETS", AssetsWithoutSettings(_folder / "assets").c_str(), 1);
        engine::Log::SetMainThread();
        // The real clock is replaced by the frame clock, so waits measured in real time advance
        // with the frames a test runs and not with the speed of the machine. The plus turns the
        // lambda into a plain function pointer.
        engine::Time::SetRealClock(+[] { return engine::Time::UnscaledTime(); });
        engine::InputDevices::Reset();
        engine::InputSystem::Install();
        engine::Scenes::SetActive(GetScene());
        GetScene().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        // The game behind the cards: a camera that clears to sand.
        AddCamera("Camera", {0, 0, -10}, {0, 0, 0}).SetBackgroundColor(engine::Color::FromHex("#F2D6A2"));
        // Gathers warnings and errors so that a test can demand a quiet log. The subscription is
        // tied to a member's lifetime because the lambda captures `this`.
        engine::Log::MessageLogged().SubscribeFor(_logLifetime, [this](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Warning) {
                problems.push_back(entry.message);
            }
        });
    }

    void TearDown() override {
        // The SDK stops before the folder with its data is deleted.
        pelora::Pelora::Stop();
        fs::remove_all(_folder);
        RenderTest::TearDown();
    }

    /// Starts the SDK with the game's texts and `settings`, then the host and the ads service, as start-up does.
    void Start(const std::string& settings) {
        fs::create_directories(_folder / "data" / "pelora");
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the SDK starts.
        std::ofstream(_folder / "data" / "pelora" / "settings.json") << settings;
        pelora::PeloraConfiguration configuration;
        configuration.dataFolder = _folder / "data";
        configuration.textsFile = fs::path(std::getenv("NOOKWISE_SOURCE_DIR")) / "assets" / "texts" / "texts.csv";
        pelora::Pelora::Start(configuration);
        // The host comes first, since the container and the instance used below are reached
        // through AppHost's static accessors.
        vantor::AppHost::CreateDefault()->Build()->RunAsync({});
        vantor::ioc::IServiceContainer& container = vantor::AppHost::ServiceContainer();
        // The container receives the same fakes that the fixture holds, so a test can read
        // `enabled` and `muteMusic` after the ads service has changed them.
        vantor::ioc::CreateService(container, input).BindTo<IUserInputService>().AsSingleton();
        vantor::ioc::CreateService(container, audio).BindTo<IAudioService>().AsSingleton();
        // One module object answers for all three kinds of advert, so they share its state.
        vantor::ioc::CreateService(container, std::make_shared<PeloraAdsServiceModule>())
            .BindTo<ads::IInterstitialAdsServiceModule>()
            .BindTo<ads::IRewardedVideoAdsServiceModule>()
            .BindTo<ads::IBannerAdsServiceModule>()
            .AsSingleton();
        ads::AdsServiceConfig config;
        // A failed assertion leaves Start at this point, with `presenter` still null.
        ASSERT_TRUE(ads::AdsService::TryConfigureDefaultService(vantor::AppHost::Instance(), &config));
        ads::AdsService::TryRunDefaultService(vantor::AppHost::Instance());
        presenter = &PeloraCardPresenter::Install();
        Frames(1);
    }

    static void Frames(int count) {
        // Each frame advances by a fixed sixtieth of a second, which makes the number of frames
        // decide how much time has passed.
        for (int i = 0; i < count; ++i) {
            engine::FrameLoop::RunFrame(FrameSeconds, false);
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 1.0 s gives 60.5 and so 60 frames,
    // even if the division lands slightly below 60.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / FrameSeconds + 0.5)); }

    /// A tap at reference coordinates (1080 x 1920, from the bottom left).
    static void Tap(float x, float y) {
        // The scale is 540 / 1080 = 0.5, so a tap at (540, 500) lands on pixel (270, 250).
        const float scale = static_cast<float>(PhoneWidth) / 1080.0f;
        // Press and release each get a frame of their own, so the interface sees them as two
        // separate states of the touch.
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Down, x * scale, y * scale);
        Frames(1);
        engine::InputDevices::InjectTouch(0, engine::TouchAction::Up, x * scale, y * scale);
        Frames(1);
    }

    /// Draws the frame into a PNG for people to look at, and reads it back.
    std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
        const fs::path file = fs::path(::testing::TempDir()) / ("nookwise-card-" + name + ".png");
        std::string error;
        EXPECT_TRUE(engine::RenderPipeline::CaptureFrame(file, &error)) << error;
        std::printf("card %s: %s\n", name.c_str(), file.string().c_str());
        return engine::Texture2D::LoadFromFile(file);
    }

    /// The text of the first text element under the card's object named `name`.
    static std::string TextOf(engine::SceneObject& card, const std::string& name) {
        // A missing object and an object without a text both give an empty string, so a wrong path
        // shows up as a failed comparison and not as a crash.
        engine::SceneObject* object = card.Find(name);
        return object != nullptr && object->GetComponent<engine::Text>() != nullptr
                   ? object->GetComponent<engine::Text>()->GetText()
                   : std::string();
    }

    std::shared_ptr<testing::FakeInput> input = std::make_shared<testing::FakeInput>();
    std::shared_ptr<testing::FakeAudio> audio = std::make_shared<testing::FakeAudio>();
    // Null until Start has installed the presenter; the fixture does not own it.
    PeloraCardPresenter* presenter = nullptr;
    std::vector<std::string> problems;

private:
    fs::path _folder;
    engine::Lifetime _logLifetime;
};

// One row of the card test: `name` labels failures and the picture file, `open` raises the card,
// and `title` is the text expected under Panel/Title.
struct CardCase {
    const char* name;
    std::function<void()> open;
    const char* title;
};

TEST_F(PeloraCardsTest, EveryCardIsDrawnOnACreamPanelWithItsTextsAndGoesWhenItCloses) {
    Start(R"({"interstitials": true, "banner": true})");
    const CardCase cases[] = {
        {"rate", [] { pelora::Pelora::ShowRatePrompt(); }, "Enjoying Nookwise?"},
        {"privacy", [] { pelora::Pelora::ShowPrivacyPolicy(); }, "Privacy"},
        {"rewarded", [] { pelora::Pelora::ShowRewardedVideo("reward_hint", nullptr); }, "Rewarded video"},
        {"interstitial", [] { pelora::Pelora::ShowInterstitial("ad_interstitial_level_finish", nullptr); }, "Advert"},
    };
    for (const CardCase& card : cases) {
        SCOPED_TRACE(card.name);
        card.open();
        // One second lets the card settle, and the rewarded video is still running by then, so its
        // card is also there to inspect.
        Seconds(1.0);
        PeloraCardView* view = presenter->CurrentView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view->GetSceneObject(), "Panel/Title"), card.title);
        const auto shot = Shoot(card.name);
        ASSERT_NE(shot, nullptr);
        // Samples pixel (70, 500), left of the middle and slightly above it, where the panel's
        // plain face is expected.
        const auto panel = At(*shot, PhoneWidth / 2 - 200, PhoneHeight / 2 + 20);
        EXPECT_GT(panel[0], 230) << "the panel's cream face";
        EXPECT_GT(panel[1], 220);
        // Near the screen's corner the camera's sand colour would show a red of 242, so a value
        // under 120 means that a dark layer lies over it.
        const auto dimmed = At(*shot, 10, 10);
        EXPECT_LT(dimmed[0], 120) << "the game behind the card is dimmed";
        engine::SceneObject& object = view->GetSceneObject();
        // The Ref turns false once the object is destroyed, which a plain C++ reference could not
        // report.
        engine::Ref<engine::SceneObject> drawn(object);
        pelora::Pelora::CloseCard();
        Frames(2);
        EXPECT_FALSE(drawn) << "the drawing goes with its card";
    }
    pelora::Pelora::ShowBanner();
    Frames(2);
    ASSERT_NE(presenter->Banner(), nullptr);
    EXPECT_EQ(TextOf(*presenter->Banner(), "Strip/Line"), "A banner advert would show here");
    const auto shot = Shoot("banner");
    // Pixel (270, 30) is 60 reference units above the bottom edge, inside the strip.
    const auto strip = At(*shot, PhoneWidth / 2, 30);
    EXPECT_GT(strip[0], 230) << "a cream strip along the bottom";
    pelora::Pelora::HideBanner();
    Frames(2);
    EXPECT_EQ(presenter->Banner(), nullptr);
    // The message after `<<` is evaluated when the check fails, and then `problems` has a first
    // entry to read.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The callback pays just for a watched result. The same callback serves both videos, so `gems`
// going from 0 to 30 and staying there covers the paid and the unpaid case.
TEST_F(PeloraCardsTest, WatchedVideoPaysAndOneClosedOnItsCardDoesNotWithInputAndMusicBackEitherWay) {
    Start("{}");
    int gems = 0;
    auto payOnWatch = [&gems](const ads::IAdsImpressionResult& result) {
        if (result.IsWatched()) {
            gems += 30;
        }
    };
    ads::IAdsService& service = *ads::AdsService::Instance();
    service.ShowRewardedVideo(ads::PeloraAdsPlacement::RewardGemsX3, payOnWatch);
    Seconds(1.0);
    EXPECT_FALSE(input->enabled);
    EXPECT_TRUE(audio->muteMusic);
    ASSERT_NE(presenter->CurrentView(), nullptr);
    EXPECT_EQ(TextOf(presenter->CurrentView()->GetSceneObject(), "Panel/Countdown"), "Reward in 2 s");
    // A further full video length runs on top of the second already spent, so the video is certain
    // to reach its end.
    Seconds(pelora::Pelora::RewardedVideoSeconds);
    // Exactly 30 also shows that the callback paid once.
    EXPECT_EQ(gems, 30);
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->muteMusic);
    EXPECT_EQ(presenter->CurrentView(), nullptr);

    service.ShowRewardedVideo(ads::PeloraAdsPlacement::RewardGemsX3, payOnWatch);
    Seconds(1.0);
    // The point (540, 500) is 460 units under the middle of a 1920-unit screen. The tap gets
    // through although `input->enabled` is false, since it does not pass through that fake
    // service.
    Tap(540, 960 - 460); // the card's close button, under the panel's middle
    EXPECT_EQ(gems, 30) << "an abandoned video pays nothing";
    EXPECT_TRUE(input->enabled);
    EXPECT_FALSE(audio->muteMusic);
    Frames(1);
    EXPECT_EQ(presenter->CurrentView(), nullptr);
}

TEST_F(PeloraCardsTest, CardsSpeakTheSdkLanguageAndArabicComesInDisplayOrder) {
    Start(R"({"language": "ar"})");
    pelora::Pelora::ShowRatePrompt();
    Frames(2);
    engine::SceneObject& arabic = presenter->CurrentView()->GetSceneObject();
    // The SDK hands out the message in logical order, while the card has to show it converted to
    // display order; comparing with the raw text would fail.
    const std::string logical = pelora::Pelora::GetLocalizedMessage("pelora_rate_title")->text;
    EXPECT_EQ(TextOf(arabic, "Panel/Title"), localization::unicode::BidirectionalTextUtils::ConvertToLtr(logical));
    Shoot("rate-ar");
    // The language is switched before the next card opens, and that card replaces the one still on
    // screen without a CloseCard call.
    pelora::Pelora::ChangeLanguage(pelora::Language::Japanese);
    pelora::Pelora::ShowPrivacyPolicy();
    Frames(2);
    EXPECT_EQ(TextOf(presenter->CurrentView()->GetSceneObject(), "Panel/Title"), "プライバシー");
    Shoot("privacy-ja");
    pelora::Pelora::ChangeLanguage(pelora::Language::German);
    pelora::Pelora::ShowRewardedVideo("reward_hint", nullptr);
    Frames(2);
    EXPECT_EQ(TextOf(presenter->CurrentView()->GetSceneObject(), "Panel/Close/Top/Label"), "Schließen");
    Shoot("rewarded-de");
    pelora::Pelora::ChangeLanguage(pelora::Language::Russian);
    pelora::Pelora::ShowRatePrompt();
    Frames(2);
    // The Russian card has no text check; a failed capture would still fail the test.
    Shoot("rate-ru");
}

} // namespace
} // namespace quillora::pelora_tools
