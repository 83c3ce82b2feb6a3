// The gift-box screen, the gallery of finished rooms and the conversation bubble as the game's content builds them,
// loaded by the app's own list of types over a headless window, and driven through their buttons.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/ComponentTypes.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneFiles.h"
#include "engine/assets/Template.h"
#include "engine/async/Routines.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/sprites/Bitmap.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "game/conversations/ConversationMessageView.h"
#include "game/conversations/ConversationsController.h"
#include "game/items/library/ItemsLibrary.h"
#include "game/manager/GameManager.h"
#include "game/records/GameSaveData.h"
#include "game/records/GameSettings.h"
#include "game/records/gallery/GalleryUtils.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/gallery/GalleryController.h"
#include "game/screens/gallery/LevelItem.h"
#include "game/screens/gifts/GiftsScreen.h"
#include "game/screens/gifts/GiftsScreenItemsReel.h"
#include "tests/game/EffectsFixture.h"
#include "ui/controls/QuillButton.h"
#include "ui/screens/UIScreenLayout.h"

namespace nookwise {
namespace {

using namespace engine;

// Half of the 1080 x 1920 reference that PlaceOnCanvas lays out for, in both directions, so
// screens keep their proportions in the pictures.
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
// Passed to each frame as its elapsed time, so the seconds in these tests are simulated and don't
// depend on how fast the machine runs.
constexpr double FrameSeconds = 1.0 / 60.0;

// Gives each test a scene with light and camera, a new preferences file and a list of the errors
// logged while it runs. Most of what SetUp installs is global to the process, so TearDown has to
// take down what the next test will build again.
class GiftsAndGalleryContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneRuntime::Install();
        RegisterComponentTypes();
        SceneFiles::Install();
        // The process id keeps test programs that run side by side apart. Tests within one process
        // share the name, so each relies on the previous TearDown having removed the folder.
        _folder = std::filesystem::temp_directory_path() / ("nookwise-gifts-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        KeyValueStore::Install(KeyValueStore::Open(_folder / "prefs.db"));
        _window = Window::Create({.width = ScreenWidth, .height = ScreenHeight, .headless = true, .vsync = false});
        RenderDevice::Initialize(*_window);
        // A host with haptics, as the game's: buttons and feedbacks play them. One per process.
        static const bool hosted = [] {
            // The initialiser of a local static runs once, so the first SetUp builds the host and
            // later ones pass over it. The haptics object is static as well and keeps its own
            // reference until the process ends.
            static auto haptics = std::make_shared<stowly::testing::RecordingHaptics>();
            auto host = vantor::AppHost::CreateDefault()->Build();
            // Bound before the host runs, so the service is already in the container when the host
            // starts.
            vantor::ioc::CreateService(host->ServiceContainer(), haptics)
                .BindTo<quillora::IHapticService>()
                .AsSingleton();
            host->RunAsync({});
            return true;
        }();
        (void)hosted;
        scene = &Scenes::Create("City");
        Scenes::SetActive(*scene);
        // The camera and key light that the running game always has.
        SceneObject& light = scene->CreateObject("KeyLight");
        light.GetTransform().SetRotation(Quaternion::Euler(50, 30, 0));
        light.AddComponent<Light>();
        scene->CreateObject("MainCamera").AddComponent<Camera>();
        // Subscribed as the last step of SetUp, so messages logged while the window, the host and
        // the scene are being made are not held against the test.
        Log::MessageLogged().SubscribeFor(_listener, [this](const LogEntry& entry) {
            if (entry.level >= LogLevel::Error) {
                errors.push_back(entry.message);
            }
        });
    }
    // The gallery test gives GameManager a bare pointer to a folder owned by a local of its body,
    // so that pointer is taken back first. The device was initialised on the window and is shut
    // down while the window still exists.
    void TearDown() override {
        stowly::GameManager::SetPhotoFolder(nullptr);
        RenderDevice::Shutdown();
        _window.reset();
        std::filesystem::remove_all(_folder);
    }
    // The added 0.5 rounds to the nearest whole frame, so a quotient such as 59.999 does not lose
    // one: 1.0 s gives 60 frames, 0.5 s gives 30 and FrameSeconds gives 1.
    static void Run(double seconds, bool draw = false) {
        for (int i = 0; i < static_cast<int>(seconds / FrameSeconds + 0.5); ++i) {
            FrameLoop::RunFrame(FrameSeconds, draw);
        }
    }
    /// Draws a frame into the temporary folder (kept for a look at it) and answers the path.
    static std::filesystem::path Shot(const std::string& name) {
        // Frames run by the tests are not drawn by default, so one is drawn here. It also moves
        // the simulated time on by 1/60 s.
        Run(FrameSeconds, true);
        // Written beside the fixture's folder and not inside it, so TearDown leaves the picture,
        // and the next run writes to the same path.
        const auto path = std::filesystem::temp_directory_path() / (name + ".png");
        std::string error;
        EXPECT_TRUE(RenderPipeline::CaptureFrame(path, &error)) << error;
        return path;
    }
    // The path is relative to the screen's own object and must lead to an object with a
    // QuillButton, as both lookups are dereferenced directly.
    static quillora::ui::QuillButton& Button(const Component& screen, const char* path) {
        return *screen.GetSceneObject().Find(path)->GetComponent<quillora::ui::QuillButton>();
    }
    std::filesystem::path Folder() const { return _folder; }
    /// A template placed on an interface canvas laid out for 1080 x 1920, as the city screen's.
    static SceneObject& PlaceOnCanvas(const std::string& path) {
        // The path is pasted into the JSON as it is, so it must hold no quotes or backslashes. A
        // match value of 0 scales by width alone: 540 / 1080 = 0.5.
        const std::string text = R"({"name": "Canvas", "components": [{"type": "RectTransform"},
            {"type": "Canvas", "_renderMode": "ScreenSpaceOverlay"},
            {"type": "CanvasScaler", "_uiScaleMode": "ScaleWithScreenSize", "_referenceResolution": [1080, 1920],
             "_matchWidthOrHeight": 0}], "children": [{"template": ")" +
                                 path + R"("}]})";
        return SceneBuilder::BuildTemplate(ContentFile::Parse("templates/Canvas.json", text), nullptr);
    }

    Scene* scene = nullptr;
    // Texts of the entries at Error level or above; warnings are left out.
    std::vector<std::string> errors;

private:
    // Declared after errors and therefore destroyed before it, so the subscription ends while the
    // list it fills still exists.
    Lifetime _listener;
    std::filesystem::path _folder;
    std::unique_ptr<Window> _window;
};

TEST_F(GiftsAndGalleryContentTest, TheGiftScreenGivesTheFreeBoxThenTheBoughtOneAndCloses) {
    // A fixed seed makes what is drawn from the engine's Random repeat from run to run.
    Random::SetSeed(3);
    auto save = stowly::GameSaveData::Instance();
    ASSERT_TRUE(stowly::GiftsScreen::IsAvailable());
    // A count and not a flag, so the check at the end can tell one closing from two.
    int closed = 0;
    stowly::GiftsScreen::Show(std::make_shared<stowly::GiftsScreen::Input>(),
                              [&closed](const stowly::GiftsScreen::Output&) { ++closed; });
    Run(1.0);
    auto* screen = quillora::ui::UIScreenLayout::FindScreen<stowly::GiftsScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->Reel()->Count(), stowly::GiftsScreen::DesiredItemsCount);
    Shot("nookwise-gifts-box");

    // Raises the click event itself, with no pointer input. The waits after it, 2 + 4 + 5 s, are
    // split just to take pictures on the way; the free box gets about 11 s in all, as the second
    // one does.
    Button(*screen, "OpenButton").OnClick.Raise();
    Run(2.0);
    Shot("nookwise-gifts-spin");
    Run(4.0);
    Shot("nookwise-gifts-flight");
    Run(5.0);
    EXPECT_EQ(screen->CollectedItemsCount(), 1);
    // A total and not a difference, so the save must hold no collected stuff when the test starts.
    EXPECT_EQ(save->CollectedStuff().size(), 1u);
    auto& offer =
        *screen->GetSceneObject().Find("RewardedVideoButton")->GetComponent<stowly::TicketRewardedVideoButtonModule>();
    EXPECT_TRUE(offer.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Button(*screen, "OpenButton").GetSceneObject().ActiveSelf());
    // The button is visible but locked at this moment; the lock has to end within the 3.5 s that
    // follow.
    EXPECT_FALSE(Button(*screen, "CloseButton").IsInteractable()) << "the paid offer can't be declined at once";
    Run(3.5);
    EXPECT_TRUE(Button(*screen, "CloseButton").IsInteractable());
    Shot("nookwise-gifts-offer");

    // The event is raised by hand, so the test needs neither a ticket nor a video. The screen is
    // expected to answer with a second item and then close without a click on CloseButton.
    offer.TicketAdUseCompleted.Raise(true, true);
    Run(11.0);
    EXPECT_EQ(save->CollectedStuff().size(), 2u);
    EXPECT_EQ(closed, 1);
    // The screen is gone by now, so the screen pointer and the offer reference must not be used
    // from here on.
    EXPECT_EQ(quillora::ui::UIScreenLayout::FindScreen<stowly::GiftsScreen>(), nullptr);
    // The streamed message is evaluated just when the expectation fails, which means errors has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GiftsAndGalleryContentTest, TheGalleryShowsAPageAPhotoForEachFinishedRoomAndReplaysTheOneShown) {
    const auto settings = stowly::GameSettings::Instance();
    settings->UpdateLevelQueues();
    // Guards the two indexed reads below, which need at least two main levels once the queues are
    // updated.
    ASSERT_GE(settings->MainLevels().size(), 2u);
    const auto first = settings->MainLevels()[0];
    const auto second = settings->MainLevels()[1];
    auto save = stowly::GameSaveData::Instance();
    save->SaveCompletedLevel(first->Id());
    save->SaveCompletedLevel(second->Id());
    // This local owns the folder while GameManager gets a bare pointer to it, so it has to stay
    // alive for as long as the gallery may read photos.
    auto opened = DataFolder::Open(Folder());
    ASSERT_NE(opened.folder, nullptr) << opened.error;
    stowly::GameManager::SetPhotoFolder(opened.folder.get());
    Bitmap photo(270, 480);
    // Rows 0 to 159 (480 / 3 = 160) get one colour and the other 320 another, which makes the
    // photo easy to recognise in the picture.
    for (int y = 0; y < photo.Height(); ++y) {
        for (int x = 0; x < photo.Width(); ++x) {
            photo.SetPixel(x, y, y < photo.Height() / 3 ? Color32{242, 214, 162, 255} : Color32{142, 201, 240, 255});
        }
    }
    // The second room gets no photo, yet two pages are expected: pages follow the finished rooms
    // and not the photos.
    stowly::gallery::GalleryUtils::SaveLevelScreenshot(*opened.folder, first->Id(), &photo);

    SceneObject& canvas = PlaceOnCanvas("gallery/Gallery");
    auto& gallery = *canvas.GetComponentInChildren<stowly::gallery::GalleryController>(true);
    // Comes after the saves and the photo folder, because the pages are counted right after it,
    // while the gallery is still hidden.
    gallery.Initialize();
    EXPECT_FALSE(gallery.GetSceneObject().ActiveSelf());
    ASSERT_EQ(gallery.PageCount(), 2);
    std::vector<std::string> replays;
    // Declared after replays, so it ends first and the handler can't write into a destroyed list.
    const Lifetime listener;
    gallery.ReplayClicked.SubscribeFor(
        listener, [&replays](const std::shared_ptr<stowly::LevelSettings>& level) { replays.push_back(level->Id()); });

    gallery.Show();
    Run(1.0);
    EXPECT_TRUE(gallery.IsInteractable());
    EXPECT_TRUE(gallery.Page(0)->HasScreenshot());
    EXPECT_EQ(gallery.Page(1)->State(), stowly::gallery::GalleryItemState::None) << "the hidden page is not loaded";
    Shot("nookwise-gallery");
    Button(gallery, "Book/ReplayButton").OnClick.Raise();
    // Comparing the whole list checks both the room, that of the page on show, and that one click
    // reports it once.
    EXPECT_EQ(replays, std::vector<std::string>{first->Id()});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GiftsAndGalleryContentTest, TheCityIntroductionPlaysEachLineUntilTapped) {
    SceneObject& canvas = PlaceOnCanvas("conversations/Conversations");
    auto& controller = *canvas.GetComponentInChildren<stowly::home::ConversationsController>(true);
    controller.Initialize(nullptr, nullptr);
    const auto& intro = stowly::GameSettings::Instance()->GetCitySettings().IntroConversation();
    // With no messages the loop below would pass without checking anything.
    ASSERT_FALSE(intro.Messages().empty());
    // The canvas component hosts the routine, and the frames of Run move it on.
    Routines::Start(*canvas.GetComponent<Canvas>(), controller.ShowConversation(intro, nullptr));
    Run(0.5);
    Shot("nookwise-conversation");
    // One skip for each message: half a second later the next line must be visible, and after the
    // last skip the conversation must have ended.
    for (std::size_t i = 0; i < intro.Messages().size(); ++i) {
        EXPECT_TRUE(controller.MessageView()->IsVisible()) << i;
        controller.SkipMessage();
        Run(0.5);
    }
    EXPECT_FALSE(controller.IsPlaying());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace nookwise
