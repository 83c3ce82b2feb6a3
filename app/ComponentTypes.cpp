#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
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
#include "game/records/RecordTypes.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/SoundManager.h"
#include "toolkit/buildinfo/BuildInfoData.h"
#include "toolkit/buildinfo/CurrencyDefinition.h"
#include "toolkit/components/Aligner.h"
#include "toolkit/components/Area.h"
#include "toolkit/components/ChildrenTransformFreezer.h"
#include "toolkit/input/LegacyBackButtonController.h"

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

void RegisterToolkitTypes() {
    using namespace engine;
    Types::Register<zorn::Aligner>("Aligner");
    Types::Register<zorn::Area>("Area");
    Types::Register<zorn::ChildrenTransformFreezer>("ChildrenTransformFreezer");
    Types::Register<quillora::CurrencyDefinition>("CurrencyDefinition");
    Types::Register<quillora::BuildInfoData>("BuildInfoData");
    Types::Register<quillora::AudioLibrary>("AudioLibrary");
    Types::Register<quillora::SoundManager>("SoundManager");
    Types::Register<quillora::LegacyBackButtonController>("LegacyBackButtonController");
}

} // namespace

void RegisterComponentTypes() {
    RegisterEngineTypes();
    RegisterToolkitTypes();
    stowly::RegisterRecordTypes();
}

} // namespace nookwise
