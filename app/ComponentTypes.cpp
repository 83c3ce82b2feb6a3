#include "app/ComponentTypes.h"

#include "app/Bootstrap.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/core/types/Types.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cameras/RoomCamera.h"
#include "game/effects/Confetti.h"
#include "game/effects/CustomerIdleStateSelector.h"
#include "game/effects/HandForCreatives.h"
#include "game/effects/RandomAnimationStateSelector.h"
#include "game/effects/ShiningRaysController.h"
#include "game/effects/UIFlareFx.h"
#include "game/effects/UIScaleFitter.h"
#include "game/effects/UniformScalableButton.h"
#include "game/feedbacks/FXManager.h"
#include "game/feedbacks/FeedbacksLibrary.h"
#include "game/gifts/BaseGiftController.h"
#include "game/gifts/GiftBox.h"
#include "game/gifts/GiftBoxController.h"
#include "game/gifts/GiftItemController.h"
#include "game/gifts/UI3DGiftView.h"
#include "game/gifts/UI3DGiftViewCamera.h"
#include "game/input/GameplayTouchesBlocker.h"
#include "game/input/ScreenTapDetector.h"
#include "game/input/UserInputController.h"
#include "game/items/PredefinedStuffSnap.h"
#include "game/items/Stuff.h"
#include "game/items/doors/Door.h"
#include "game/items/grid/SnapSettings.h"
#include "game/items/library/HashedString.h"
#include "game/items/library/ItemsLibrary.h"
#include "game/items/placement/GameLayers.h"
#include "game/items/places/AbstractShelf.h"
#include "game/items/places/AbstractTargetPlace.h"
#include "game/items/places/GridShelf.h"
#include "game/items/places/ShelfArea.h"
#include "game/items/places/ShelfHole.h"
#include "game/items/places/StuffTargetPlaces.h"
#include "game/items/view/StuffMaterials.h"
#include "game/items/view/StuffView.h"
#include "game/level/Level.h"
#include "game/level/Room.h"
#include "game/level/stages/AbstractSnapStuffStage.h"
#include "game/level/stages/AbstractStage.h"
#include "game/level/stages/StowlyStage.h"
#include "game/manager/GameManager.h"
#include "game/manager/GameSession.h"
#include "game/pools/VfxFactory.h"
#include "game/pools/VfxTyped.h"
#include "game/records/RecordTypes.h"
#include "game/screens/controls/CurrencyRewardControl.h"
#include "game/screens/controls/RewardedVideoIconSelector.h"
#include "game/screens/controls/SpriteIcon.h"
#include "game/screens/controls/TicketCurrencyRewardControl.h"
#include "game/screens/controls/TicketRewardedVideoButtonModule.h"
#include "game/screens/fail/FailScreen.h"
#include "game/screens/hud/Announcer.h"
#include "game/screens/hud/RoomProgressPanel.h"
#include "game/screens/result/ResultScreen.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/tutorials/ClickTutorial.h"
#include "game/tutorials/SlideTutorial.h"
#include "game/tutorials/Tutorial_Zoom.h"
#include "game/tutorials/framework/TutorialController.h"
#include "game/tutorials/framework/TutorialShade.h"
#include "toolkit/alerts/AlertsController.h"
#include "toolkit/alerts/CommonAlert.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/buildinfo/BuildInfoData.h"
#include "toolkit/buildinfo/CurrencyDefinition.h"
#include "toolkit/cameras/CameraFogModule.h"
#include "toolkit/cameras/GameCamera.h"
#include "toolkit/cameras/RectTransformMeshQuad.h"
#include "toolkit/cameras/SafeAreaCanvas.h"
#include "toolkit/cameras/UICamera.h"
#include "toolkit/components/Aligner.h"
#include "toolkit/components/Area.h"
#include "toolkit/components/ChildrenTransformFreezer.h"
#include "toolkit/input/LegacyBackButtonController.h"
#include "toolkit/plugin/QuilloraAssets.h"
#include "toolkit/splash/DefaultAppSplash.h"
#include "toolkit/splash/QuillAppSplash.h"
#include "toolkit/splash/TemporaryAppSplash.h"
#include "toolkit/vfx/Rotator3D.h"
#include "toolkit/vfx/Sparkable.h"
#include "toolkit/vfx/UiFloater.h"
#include "toolkit/vfx/Vfx.h"
#include "ui/UiTypes.h"

namespace nookwise {
namespace {

void RegisterEngineTypes() {
    using namespace engine;
    Types::Register<Collider>("Collider");
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<SphereCollider>("SphereCollider");
    Types::Register<CapsuleCollider>("CapsuleCollider");
    Types::Register<MeshCollider>("MeshCollider");
    Types::Register<Animator>("Animator");
    Types::Register<ParticleSystem>("ParticleSystem");
    Types::Register<AudioSource>("AudioSource");
    Types::Register<Camera>("Camera");
    Types::Register<Light>("Light");
    Types::Register<MeshFilter>("MeshFilter");
    Types::Register<Renderer>("Renderer");
    Types::Register<MeshRenderer>("MeshRenderer");
    Types::Register<LineRenderer>("LineRenderer");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    RegisterCanvasTypes();
}

// The toolkit's cameras, canvases, splash views, alerts, effects and motion components, and its shared asset.
void RegisterSceneKitTypes() {
    using namespace engine;
    Types::Register<quillora::GameCamera>("GameCamera");
    Types::Register<quillora::UICamera>("UICamera");
    Types::Register<quillora::UiCamera>("UiCamera");
    Types::Register<quillora::CameraFogModule>("CameraFogModule");
    Types::Register<quillora::SafeAreaCanvas>("SafeAreaCanvas");
    Types::Register<quillora::RectTransformMeshQuad>("RectTransformMeshQuad");
    Types::Register<quillora::QuillAppSplash>("QuillAppSplash");
    Types::Register<quillora::DefaultAppSplash>("DefaultAppSplash");
    Types::Register<quillora::TemporaryAppSplash>("TemporaryAppSplash");
    Types::Register<quillora::Rotator3D>("Rotator3D");
    Types::Register<quillora::Sparkable>("Sparkable");
    Types::Register<quillora::UiFloater>("UiFloater");
    Types::Register<quillora::Vfx>("Vfx");
    Types::Register<quillora::AlertsController>("AlertsController");
    Types::Register<quillora::CommonAlert>("CommonAlert");
    Types::Register<quillora::QuilloraAssets>("QuilloraAssets");
}

void RegisterToolkitTypes() {
    using namespace engine;
    Types::Register<zorn::Aligner>("Aligner");
    Types::Register<zorn::Area>("Area");
    Types::Register<zorn::ChildrenTransformFreezer>("ChildrenTransformFreezer");
    Types::Register<quillora::CurrencyDefinition>("CurrencyDefinition");
    Types::Register<quillora::BuildInfoData>("BuildInfoData");
    RegisterSceneKitTypes();
    Types::Register<quillora::AudioLibrary>("AudioLibrary");
    Types::Register<quillora::SoundManager>("SoundManager");
    Types::Register<quillora::LegacyBackButtonController>("LegacyBackButtonController");
}

void RegisterPlacementTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<SnapSettings>("SnapSettings");
    Types::Register<SnapSettings::BestSnapWeights>("SnapSettings.BestSnapWeights");
    Types::Register<AbstractTargetPlace>("AbstractTargetPlace");
    Types::Register<AbstractShelf>("AbstractShelf");
    Types::Register<GridShelf>("GridShelf");
    Types::Register<ShelfArea>("ShelfArea");
    Types::Register<ShelfHole>("ShelfHole");
    Types::Register<StuffTargetPlaces>("StuffTargetPlaces");
    Types::Register<Stuff>("Stuff");
    Types::Register<PredefinedStuffSnap>("PredefinedStuffSnap");
    Types::Register<Door>("Door");
    Types::Register<Room>("Room");
    Types::Register<Level>("Level");
    Types::Register<AbstractStage>("AbstractStage");
    Types::Register<AbstractSnapStuffStage>("AbstractSnapStuffStage");
    Types::Register<StowlyStage>("StowlyStage");
    Types::Register<StuffView>("StuffView");
    Types::Register<StuffMaterials>("StuffMaterials");
    Types::Register<HashedString>("HashedString");
    Types::Register<ItemsLibrary>("ItemsLibrary");
    Types::Register<ItemsLibrary::Entry>("ItemsLibrary.Entry");
    Types::Register<GameplayTouchesBlocker>("GameplayTouchesBlocker");
    Types::Register<ScreenTapDetector>("ScreenTapDetector");
    Types::Register<TutorialController>("TutorialController");
    Types::Register<TutorialShade>("TutorialShade");
    Types::Register<ClickTutorial>("ClickTutorial");
    Types::Register<SlideTutorial>("SlideTutorial");
    Types::Register<Tutorial_Zoom>("Tutorial_Zoom");
    Types::Register<RoomCamera>("RoomCamera");
    Types::Register<UserInputController>("UserInputController");
}

// The in-level HUD with its panels and popups, the reward buttons and panels.
void RegisterHudTypes() {
    using namespace stowly;
    using engine::Types;
    Types::Register<RoomProgressPanel>("RoomProgressPanel");
    Types::Register<Announcer>("Announcer");
    Types::Register<TicketRewardedVideoButtonModule>("TicketRewardedVideoButtonModule");
    Types::Register<TicketCurrencyRewardControl>("TicketCurrencyRewardControl");
    Types::Register<CurrencyRewardControl>("CurrencyRewardControl");
    Types::Register<RewardedVideoIconSelector>("RewardedVideoIconSelector");
    Types::Register<SpriteIcon>("SpriteIcon");
    // The game's feedbacks, pooled effects, factories and small interface effects.
    void RegisterEffectsTypes() {
        using namespace stowly;
        using engine::Types;
        Types::Register<FeedbacksLibrary>("FeedbacksLibrary");
        Types::Register<FXManager>("FXManager");
        Types::Register<TypedFactoryProduct>("TypedFactoryProduct");
        Types::Register<VfxTyped>("VfxTyped");
        Types::Register<VfxFactory>("VfxFactory");
        Types::Register<Confetti>("Confetti");
        Types::Register<ShiningRaysController>("ShiningRaysController");
        Types::Register<UniformScalableButton>("UniformScalableButton");
        Types::Register<UIScaleFitter>("UIScaleFitter");
        Types::Register<UIFlareFx>("UIFlareFx");
        Types::Register<HandForCreatives>("HandForCreatives");
        Types::Register<ResultScreen>("ResultScreen");
        Types::Register<FailScreen>("FailScreen");
        Types::Register<SettingsScreen>("SettingsScreen");
        engine::StateMachineBehaviour::Register<RandomAnimationStateSelector>("RandomAnimationStateSelector");
        engine::StateMachineBehaviour::Register<CustomerIdleStateSelector>("CustomerIdleStateSelector");
        // The game's flow: start-up, the game manager and the level scenes' test panel.
        void RegisterFlowTypes() {
            using namespace stowly;
            using engine::Types;
            Types::Register<Bootstrap>("Bootstrap");
            Types::Register<GameManager>("GameManager");
            Types::Register<GameSession>("GameSession");
            Types::Register<GiftBox>("GiftBox");
            Types::Register<BaseGiftController>("BaseGiftController");
            Types::Register<GiftBoxController>("GiftBoxController");
            Types::Register<GiftItemController>("GiftItemController");
            Types::Register<UI3DGiftView>("UI3DGiftView");
            Types::Register<UI3DGiftViewCamera>("UI3DGiftViewCamera");
        }
    }

    // The game's flow: start-up, the game manager and the level scenes' test panel.
    void RegisterFlowTypes() {
        using namespace stowly;
        using engine::Types;
        Types::Register<Bootstrap>("Bootstrap");
        Types::Register<GameManager>("GameManager");
        Types::Register<GameSession>("GameSession");
        Types::Register<GiftBox>("GiftBox");
        Types::Register<BaseGiftController>("BaseGiftController");
        Types::Register<GiftBoxController>("GiftBoxController");
        Types::Register<GiftItemController>("GiftItemController");
        Types::Register<UI3DGiftView>("UI3DGiftView");
        Types::Register<UI3DGiftViewCamera>("UI3DGiftViewCamera");
    }

} // namespace

void RegisterComponentTypes() {
    // Masks are built from layer names, so the names come before any type that reads them.
    stowly::GameLayers::Define();
    RegisterEngineTypes();
    RegisterToolkitTypes();
    quillora::ui::RegisterUiTypes();
    stowly::RegisterRecordTypes();
    RegisterPlacementTypes();
    RegisterHudTypes();
    RegisterEffectsTypes();
    RegisterFlowTypes();
}

} // namespace nookwise
