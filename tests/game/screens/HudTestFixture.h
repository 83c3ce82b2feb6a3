#pragma once

#include <string>

#include "engine/assets/ContentFile.h"
#include "engine/assets/Template.h"
#include "engine/core/types/Types.h"
#include "game/records/GameSaveData.h"
#include "game/records/RecordTypes.h"
#include "game/screens/controls/CurrencyRewardControl.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/hud/Announcer.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "tests/ui/InterfaceFixture.h"

namespace stowly::testing {

/// The interface fixture with the game's save record and the HUD's types registered, and interface pieces built from
/// inline template text.
class HudTest : public quillora::ui::testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        static const bool registered = [] {
            RegisterRecordTypes();
            engine::Types::Register<RoomProgressPanel>("RoomProgressPanel");
            engine::Types::Register<Announcer>("Announcer");
            engine::Types::Register<TicketRewardedVideoButtonModule>("TicketRewardedVideoButtonModule");
            engine::Types::Register<TicketCurrencyRewardControl>("TicketCurrencyRewardControl");
            engine::Types::Register<CurrencyRewardControl>("CurrencyRewardControl");
            return true;
        }();
        (void)registered;
        save = GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
    }

    /// A copy of the template written in `text`, under the test canvas.
    engine::SceneObject& Build(const std::string& text) {
        engine::Template source("test", engine::ContentFile::Parse("test.json", text));
        return source.Instantiate(canvasObject);
    }

    GameSaveData* save = nullptr;
};

} // namespace stowly::testing
