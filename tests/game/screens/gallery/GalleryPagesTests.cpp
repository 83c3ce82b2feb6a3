/*
 * Exercises the queue that loads and frees gallery pages, then the real room page and the
 * gallery's replay button. Pages ask a shared ContentLoader for their turn with LoadContent and
 * UnloadContent, and the loader's routine, started on the panel, works through the requests as
 * frames run. CountingPage stands in for a real page and counts what the queue makes it do. Time
 * moves only through Run and RunSeconds, so each check depends on how many frames have passed. A
 * page needs Initialize with the loader before it can ask for anything.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/async/Routines.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/records/LevelSettings.h"
#include "game/screens/gallery/ContentLoader.h"
#include "game/screens/gallery/ContentLoaderOperation.h"
#include "game/screens/gallery/GalleryController.h"
#include "game/screens/gallery/GalleryItem.h"
#include "game/screens/gallery/LevelItem.h"

namespace stowly::gallery {
namespace {

constexpr double Frame = 1.0 / 60.0;

/// A room's page as the gallery's template writes it.
constexpr const char* PageFile = R"({
    "name": "Page",
    "components": [{"type": "RectTransform"}, {"type": "LevelItem", "_loadingIcon": "Loading",
                    "_levelImage": "Photo:Image", "_noImage": "NoPhoto:Image"}],
    "children": [
        {"name": "Loading", "components": [{"type": "RectTransform"}]},
        {"name": "Photo", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
        {"name": "NoPhoto", "components": [{"type": "RectTransform"}, {"type": "Image"}]}
    ]
})";

/// A page whose load takes `loadFrames` frames and that counts its loads and frees.
class CountingPage final : public GalleryItem {
public:
    // Counts loads begun, not finished: the counter goes up before the first wait, so an
    // interrupted load is included.
    int loads = 0;
    int unloads = 0;
    // Counts DropContent calls, the path taken when a page is cut off by its panel being switched
    // off, apart from the routine that unloads it in the ordinary way.
    int drops = 0;
    // Read when the load runs, so a test sets it before the page's turn comes. At 60 frames a
    // second, 30 means half a second.
    int loadFrames = 1;
    std::vector<GalleryItemState> states;

protected:
    void OnStateChanged(GalleryItemState state) override { states.push_back(state); }
    engine::Routine LoadContentRoutine() override {
        ++loads;
        for (int i = 0; i < loadFrames; ++i) {
            co_await engine::Routines::NextFrame();
        }
    }
    engine::Routine UnloadContentRoutine() override {
        ++unloads;
        co_await engine::Routines::NextFrame();
    }
    void DropContent() override { ++drops; }
};

class GalleryPagesTest : public ::testing::Test {
protected:
    // The scene must exist and be active before objects are added, and the owner component must
    // exist before the loader and its routine, which both take it.
    void SetUp() override {
        engine::SceneRuntime::Install();
        engine::Time::SetTimeScale(1.0f);
        scene = &engine::Scenes::Create("Gallery");
        engine::Scenes::SetActive(*scene);
        panel = &scene->CreateObject("Panel");
        owner = &panel->AddComponent<engine::RectTransform>();
        loader = std::make_shared<ContentLoader>(*owner);
        // The routine receives the shared pointer itself and runs on a component of the panel, so
        // it is tied to the panel being active.
        engine::Routines::Start(*owner, ContentLoader::Proc(loader));
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        // One more frame runs after the unload, before the next test builds its own scene.
        Run(1);
    }
    CountingPage& AddPage(const std::string& name) {
        auto& page = panel->CreateChild(name).AddComponent<CountingPage>();
        page.Initialize(*loader);
        return page;
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    // Adding 0.5 rounds to the nearest frame. Without it a quotient such as 29.999 for half a
    // second would be cut to 29 frames instead of 30.
    static void RunSeconds(double seconds) { Run(static_cast<int>(seconds / Frame + 0.5)); }

    engine::Scene* scene = nullptr;
    engine::SceneObject* panel = nullptr;
    engine::Component* owner = nullptr;
    std::shared_ptr<ContentLoader> loader;
};

TEST_F(GalleryPagesTest, PagesLoadOneAtATimeInTheOrderTheyAsked) {
    CountingPage& first = AddPage("First");
    CountingPage& second = AddPage("Second");
    // The load lasts about 0.5 s, so 0.1 s after its delay the first page is still loading and the
    // second has to wait.
    first.loadFrames = 30;
    first.LoadContent();
    second.LoadContent();
    RunSeconds(GalleryItem::LoadingDelay + 0.1);
    EXPECT_EQ(first.State(), GalleryItemState::Loading);
    EXPECT_EQ(second.State(), GalleryItemState::WaitForLoading);
    // Another 30 frames come on top of the 6 or so already spent loading, enough to finish a 30
    // frame load.
    RunSeconds(0.5);
    EXPECT_EQ(first.State(), GalleryItemState::Loaded);
    // The second page goes through the loading delay again in its own turn, then needs a single
    // frame.
    RunSeconds(GalleryItem::LoadingDelay + 0.1);
    EXPECT_EQ(second.State(), GalleryItemState::Loaded);
    EXPECT_EQ(second.loads, 1);
}

TEST_F(GalleryPagesTest, APageThatLeavesBeforeItsTurnNeverLoads) {
    CountingPage& first = AddPage("First");
    CountingPage& passing = AddPage("Passing");
    // A load of about one second keeps the queue busy while the other page comes and goes.
    first.loadFrames = 60;
    first.LoadContent();
    passing.LoadContent();
    Run(2);
    // A page that is still waiting has nothing to free, so it returns to Unloaded at once and
    // skips the unloading delay.
    passing.UnloadContent();
    EXPECT_EQ(passing.State(), GalleryItemState::Unloaded);
    // Long enough for the first load to end and for the queue to reach a leftover request, which
    // would show up in the counters.
    RunSeconds(2.0);
    EXPECT_EQ(passing.loads, 0);
    EXPECT_EQ(passing.unloads, 0);
    EXPECT_EQ(loader->PendingCount(), 0u);
}

TEST_F(GalleryPagesTest, APageBackWithinASecondKeepsItsContentAndOneLaterFreesIt) {
    CountingPage& page = AddPage("Page");
    page.LoadContent();
    RunSeconds(0.5);
    ASSERT_EQ(page.State(), GalleryItemState::Loaded);

    page.UnloadContent();
    EXPECT_EQ(page.State(), GalleryItemState::WaitForUnloading);
    // Shorter than the unloading delay, so the page still holds its content when it is asked for
    // again.
    RunSeconds(0.5);
    page.LoadContent();
    // The state returns to Loaded within the call, without another pass through the queue.
    EXPECT_EQ(page.State(), GalleryItemState::Loaded);
    // Waits past the moment when the cancelled unload would have run; a request left in the queue
    // would free the page here.
    RunSeconds(2.0);
    EXPECT_EQ(page.State(), GalleryItemState::Loaded);
    EXPECT_EQ(page.loads, 1);

    page.UnloadContent();
    RunSeconds(GalleryItem::UnloadingDelay + 0.2);
    EXPECT_EQ(page.State(), GalleryItemState::Unloaded);
    EXPECT_EQ(page.unloads, 1);
}

TEST_F(GalleryPagesTest, ClosingThePanelInMidLoadLeavesNoPageWaitingAndTheNextOpeningLoadsAgain) {
    CountingPage& page = AddPage("Page");
    page.loadFrames = 60;
    page.LoadContent();
    RunSeconds(GalleryItem::LoadingDelay + 0.1);
    ASSERT_EQ(page.State(), GalleryItemState::Loading);

    // Deactivating the panel must settle the page within the call: it goes from Loading to
    // Unloaded and drops what it had, with no frame run in between.
    panel->SetActive(false);
    EXPECT_EQ(page.State(), GalleryItemState::Unloaded);
    EXPECT_EQ(page.drops, 1);

    panel->SetActive(true);
    // The loader's routine is started anew on each opening, before the page asks for content, as
    // SetUp did for the first one.
    engine::Routines::Start(*owner, ContentLoader::Proc(loader));
    page.loadFrames = 1;
    page.LoadContent();
    RunSeconds(0.5);
    EXPECT_EQ(page.State(), GalleryItemState::Loaded);
    // The interrupted load and the new one both count.
    EXPECT_EQ(page.loads, 2);
}

TEST_F(GalleryPagesTest, TheViewportTriggerLoadsAPageItMeetsAndNoOther) {
    engine::SceneObject& viewport = panel->CreateChild("Viewport");
    viewport.SetTag(GalleryItem::ViewportTag);
    viewport.AddComponent<engine::RectTrigger>().SetSize({100, 100});
    // A much larger trigger without the viewport tag. It still reaches the page after the page has
    // moved away, so it would keep the page loaded if the tag were ignored.
    engine::SceneObject& other = panel->CreateChild("Other");
    other.AddComponent<engine::RectTrigger>().SetSize({1000, 1000});
    CountingPage& page = AddPage("Page");
    page.GetSceneObject().AddComponent<engine::RectTrigger>().SetSize({100, 100});
    // Half widths of 50 and 50 span a distance of 50 but not the 300 used below, while the other
    // trigger's 500 spans both.
    page.GetTransform().SetPosition({50, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(page.State(), GalleryItemState::Loaded);

    page.GetTransform().SetPosition({300, 0, 0});
    // The trigger only requests the unload, so the delay has to pass before the content is freed.
    RunSeconds(GalleryItem::UnloadingDelay + 0.2);
    EXPECT_EQ(page.State(), GalleryItemState::Unloaded);
}

TEST_F(GalleryPagesTest, ARoomWithoutAPhotoShowsTheNoPhotoPictureNotTheSpinner) {
    // The template names its components as strings, so the types must be registered before it is
    // built.
    engine::RegisterCanvasTypes();
    engine::Types::Register<LevelItem>("LevelItem");
    const auto file = engine::ContentFile::Parse("templates/Page.json", PageFile);
    engine::SceneObject& root = engine::SceneBuilder::BuildTemplate(file, panel);
    auto& page = *root.GetComponent<LevelItem>();
    engine::SceneObject& spinner = *root.Find("Loading");
    engine::Image& photo = *root.Find("Photo")->GetComponent<engine::Image>();
    engine::Image& none = *root.Find("NoPhoto")->GetComponent<engine::Image>();
    // Default settings, which is how this test gets a level with no photo.
    auto level = std::make_shared<LevelSettings>();
    page.Initialize(*loader, level);
    EXPECT_TRUE(spinner.ActiveSelf());
    page.LoadContent();
    RunSeconds(0.5);
    // A missing photo is a finished load, not a failed one: the page reaches Loaded, and the
    // spinner gives way to the NoPhoto picture.
    EXPECT_EQ(page.State(), GalleryItemState::Loaded);
    EXPECT_FALSE(spinner.ActiveSelf());
    EXPECT_FALSE(photo.GetSceneObject().ActiveSelf());
    EXPECT_TRUE(none.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(page.HasScreenshot());
}

// A panel whose shown page can't be found: the replay is refused with an error and the book takes taps again.
TEST_F(GalleryPagesTest, AReplayThatFindsNoPageLogsAndLeavesTheGalleryUsable) {
    engine::RegisterCanvasTypes();
    engine::Types::Register<GalleryController>("GalleryController");
    // The template has no pages at all, so the replay click has none to find.
    const auto file = engine::ContentFile::Parse("templates/Gallery.json", R"({
        "name": "Gallery",
        "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
                       {"type": "GalleryController", "_rootCanvasGroup": ":CanvasGroup"}]
    })");
    auto& gallery = *engine::SceneBuilder::BuildTemplate(file, panel).GetComponent<GalleryController>();
    int replays = 0;
    gallery.ReplayClicked.Subscribe(gallery, [&replays](const std::shared_ptr<LevelSettings>&) { ++replays; });
    gallery.Show();
    Run(1);
    ASSERT_TRUE(gallery.IsInteractable());
    // The count is a running total, so the test compares it with the value taken just before the
    // click.
    const std::size_t errors = engine::Log::ErrorCount();
    gallery.OnReplayButtonClicked();
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(replays, 0);
    // Refusing the replay must not leave the controller blocked, or the player would be stuck in
    // the open book.
    EXPECT_TRUE(gallery.IsInteractable()) << "the player can close the book or try another page";
}

} // namespace
} // namespace stowly::gallery
