/*
 * Enters C++ types into the engine's type table under the text names that content uses for them.
 * `RegisterComponentTypes` is the single entry point: it defines the layer names, then calls one
 * function per group, some here and others kept with the code they describe. The template argument
 * picks the class and the string is its public name, so a class can move to another namespace
 * without touching content, while a changed string breaks content that uses the old one.
 */
#include "app/ComponentTypes.h"

#include "app/types/GameTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HumanoidAvatar.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTrigger.h"
#include "engine/core/types/Types.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/placement/GameLayers.h"
#include "game/records/RecordTypes.h"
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

// Covers the engine's physics, animation, particle, audio, rendering and navigation components.
// `Collider` and `Renderer` have entries of their own beside the specific kinds, so the general
// names are known as well.
void RegisterEngineTypes() {
    using namespace engine;
    Types::Register<Collider>("Collider");
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<SphereCollider>("SphereCollider");
    Types::Register<CapsuleCollider>("CapsuleCollider");
    Types::Register<MeshCollider>("MeshCollider");
    Types::Register<Rigidbody>("Rigidbody");
    Types::Register<CharacterJoint>("CharacterJoint");
    Types::Register<Animator>("Animator");
    Types::Register<HumanoidAvatar>("HumanoidAvatar");
    Types::Register<ParticleSystem>("ParticleSystem");
    Types::Register<AudioSource>("AudioSource");
    Types::Register<Camera>("Camera");
    Types::Register<Light>("Light");
    Types::Register<MeshFilter>("MeshFilter");
    Types::Register<Renderer>("Renderer");
    Types::Register<MeshRenderer>("MeshRenderer");
    Types::Register<LineRenderer>("LineRenderer");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<NavMeshSurface>("NavMeshSurface");
    Types::Register<NavMeshModifier>("NavMeshModifier");
    Types::Register<NavMeshAgent>("NavMeshAgent");
    Types::Register<NavMeshObstacle>("NavMeshObstacle");
    Types::Register<OffMeshLink>("OffMeshLink");
    Types::Register<RectTrigger>("RectTrigger");
    // Canvas types are listed in a function of their own, so a new one belongs there and not in
    // the list above.
    RegisterCanvasTypes();
}

// The toolkit's cameras, canvases, splash views, alerts, effects and motion components, and its shared asset.
void RegisterSceneKitTypes() {
    using namespace engine;
    Types::Register<quillora::GameCamera>("GameCamera");
    // This name and the next differ only in the case of one letter, and both are registered. Keep
    // each string exactly as it is, because correcting the spelling of one would make it collide
    // with the other.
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

// Gathers types from two namespaces, `zorn` and `quillora`, and pulls in the scene kit on the way.
// `RegisterComponentTypes` doesn't call `RegisterSceneKitTypes` itself, so this function is the
// kit's only way into the table.
void RegisterToolkitTypes() {
    using namespace engine;
    // The registered name leaves the namespace out: content says "Aligner", not "zorn::Aligner".
    // The same holds for the `quillora` types, so the bare name alone has to tell types of
    // different namespaces apart.
    Types::Register<zorn::Aligner>("Aligner");
    Types::Register<zorn::Area>("Area");
    Types::Register<zorn::ChildrenTransformFreezer>("ChildrenTransformFreezer");
    Types::Register<quillora::CurrencyDefinition>("CurrencyDefinition");
    Types::Register<quillora::BuildInfoData>("BuildInfoData");
    // Without this call the toolkit's cameras, splash views, alerts and effects would have no
    // names in the table, although the rest of the toolkit would still be registered.
    RegisterSceneKitTypes();
    Types::Register<quillora::AudioLibrary>("AudioLibrary");
    Types::Register<quillora::SoundManager>("SoundManager");
    Types::Register<quillora::LegacyBackButtonController>("LegacyBackButtonController");
}

} // namespace

// `Runtime::Start` calls this after installing the scene runtime and before installing the scene
// files, and well before `StartGame` loads the first scene. A type added later than that would be
// unknown to the start scene.
void RegisterComponentTypes() {
    // Masks are built from layer names, so the names come before any type that reads them.
    stowly::GameLayers::Define();
    // The groups run from the engine through the toolkit and the shared interface to the game's
    // own records and screens. A new type goes into its group's function; only a new group needs a
    // line here.
    RegisterEngineTypes();
    RegisterToolkitTypes();
    quillora::ui::RegisterUiTypes();
    stowly::RegisterRecordTypes();
    // From here on the functions belong to this namespace, one for each area of the game, whereas
    // the interface and record types above are registered by `quillora::ui` and `stowly`.
    RegisterItemTypes();
    RegisterLevelTypes();
    RegisterScreenTypes();
    RegisterFlowTypes();
    RegisterPlaceTypes();
    RegisterStageTypes();
    RegisterCityTypes();
    RegisterGalleryTypes();
    RegisterHomeTypes();
    // The console's types are registered in every run, with or without a development build.
    // Whether the console may appear is decided separately, by the condition that the bootstrap
    // gives the host.
    RegisterConsoleTypes();
    RegisterKitTypes();
}

} // namespace nookwise
