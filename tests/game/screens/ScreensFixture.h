/*
 * Prepares what the screen tests share: registered scene types, a save record kept apart from the
 * user's own, and a log of currency changes. SetUp runs the effects fixture first, registers
 * types, redirects the data folder and then subscribes to the save record. Tests call a screen's
 * Show and fetch the instance with OpenScreen; those that draw call OpenWindow before Shot.
 * TearDown shuts rendering down and deletes the data folder.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/assets/SceneFiles.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "game/effects/ShiningRaysController.h"
#include "game/records/GameSaveData.h"
#include "game/screens/controls/SpriteIcon.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/fail/FailScreen.h"
#include "game/screens/result/ResultScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "tests/game/EffectsFixture.h"

namespace stowly::testing {

/// The effects fixture with the screens' scenes readable by name, a fresh save record that records every currency
/// change, and, on request, a headless 540 x 960 window to draw into.
class ScreensTest : public EffectsTest {
protected:
    // The currency is the number of a Currency value, so tests cast the enumerator to compare.
    struct Change {
        int currency;
        int diff;
        std::string placement;
    };

    void SetUp() override {
        EffectsTest::SetUp();
        // SetUp runs for every test, but a static initialiser runs once per process, so the types
        // are registered a single time.
        static const bool registered = [] {
            engine::SceneFiles::Install();
            engine::Types::Register<ShiningRaysController>("ShiningRaysController");
            engine::Types::Register<SpriteIcon>("SpriteIcon");
            engine::Types::Register<TicketRewardedVideoButtonModule>("TicketRewardedVideoButtonModule");
            engine::Types::Register<TicketCurrencyRewardControl>("TicketCurrencyRewardControl");
            engine::Types::Register<ResultScreen>("ResultScreen");
            engine::Types::Register<FailScreen>("FailScreen");
            engine::Types::Register<SettingsScreen>("SettingsScreen");
            return true;
        }();
        (void)registered;
        // The record loads from a store of this process's own, empty at start.
        _dataFolder = std::filesystem::temp_directory_path() / ("screens-data-" + std::to_string(::getpid()));
        // The folder and the variable naming it must be ready before Instance() is called below,
        // or the record would be looked up elsewhere.
        std::filesystem::create_directories(_dataFolder);
        ::setenv("XDG_DATA_HOME", _dataFolder.c_str(), 1);
        GameSaveData::Instance()->CurrencyChanged.SubscribeFor(
            _changesLifetime, [this](int currency, int, int diff, const std::string& placement) {
                // Changes are kept in the order they are raised; the callback's unnamed second
                // number is dropped.
                changes.push_back({currency, diff, placement});
            });
    }

    void TearDown() override {
        if (_window != nullptr) {
            // The device was initialised on this window, so it goes first.
            engine::RenderDevice::Shutdown();
            _window.reset();
        }
        std::error_code ignored;
        // With an error code a failed removal does not throw out of the teardown.
        std::filesystem::remove_all(_dataFolder, ignored);
    }

    void OpenWindow() {
        _window = engine::Window::Create({.width = 540, .height = 960, .headless = true, .vsync = false});
        engine::RenderDevice::Initialize(*_window);
    }

    /// Draws the frame into a PNG under the temporary folder, named for this process and `name`.
    static std::filesystem::path Shot(const std::string& name) {
        const auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".png");
        std::string error;
        // A failed capture is recorded but the path is still returned, so callers also check that
        // the file exists.
        EXPECT_TRUE(engine::RenderPipeline::CaptureFrame(path, &error)) << error;
        return path;
    }

    template <class TScreen>
    static TScreen* OpenScreen() {
        // Show comes first; two frames then let the screen appear before it is searched for. The
        // result is null when none is found.
        Frame(2);
        return quillora::ui::UIScreenLayout::FindScreen<TScreen>();
    }

    std::vector<Change> changes;

private:
    // Ends the subscription when destroyed. Declared after changes, it goes before the vector its
    // callback fills.
    engine::Lifetime _changesLifetime;
    std::unique_ptr<engine::Window> _window;
    std::filesystem::path _dataFolder;
};

} // namespace stowly::testing
