/*
 * Registers the classes that carry the game from start-up through its sessions to the gift views,
 * each under a string equal to its class name. RegisterFlowTypes opens stowly whole and takes just
 * Types from engine, so the list reads without qualifiers. It decides nothing about when these
 * classes are created or run.
 */
#include "app/Bootstrap.h"
#include "app/types/GameTypes.h"
#include "engine/core/types/Types.h"
#include "game/gifts/BaseGiftController.h"
#include "game/gifts/GiftBox.h"
#include "game/gifts/GiftBoxController.h"
#include "game/gifts/GiftItemController.h"
#include "game/gifts/UI3DGiftView.h"
#include "game/gifts/UI3DGiftViewCamera.h"
#include "game/manager/GameManager.h"
#include "game/manager/GameSession.h"

namespace nookwise {

// The game's flow: start-up, the game manager, the level scenes' test panel, and the gift views.
void RegisterFlowTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<Bootstrap>("Bootstrap");
    Types::Register<GameManager>("GameManager");
    Types::Register<GameSession>("GameSession");
    Types::Register<GiftBox>("GiftBox");
    // The base controller has its own entry next to the box and item controllers; registering
    // those two would not enter this name.
    Types::Register<BaseGiftController>("BaseGiftController");
    Types::Register<GiftBoxController>("GiftBoxController");
    Types::Register<GiftItemController>("GiftItemController");
    Types::Register<UI3DGiftView>("UI3DGiftView");
    Types::Register<UI3DGiftViewCamera>("UI3DGiftViewCamera");
}

} // namespace nookwise
