/*
 * Sorts the effects placed in the scene into one pool per type at creation, and from then on only
 * hands them out. Each `PlayEffect` overload asks `FreeEffect` for the first idle entry, places it
 * if a position was given, and plays it at once or through `PlayAfter`. There is no step for
 * giving an effect back: it is free again as soon as its main particle system stops playing.
 */
#include "game/feedbacks/FXManager.h"

#include <cctype>
#include <string>

#include "engine/core/types/TypeBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "toolkit/vfx/Vfx.h"

namespace stowly {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // The cast to unsigned char is needed because `tolower` is undefined for negative values
        // other than EOF, which a plain char may hold.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

const engine::SceneObject* DirectChildNamed(const engine::SceneObject& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        if (parent.Child(i).Name() == name) {
            return &parent.Child(i);
        }
    }
    return nullptr;
}

// An effect without a main system counts as idle, so it can be handed out again at any time.
bool IsPlaying(const quillora::Vfx& effect) {
    const engine::ParticleSystem* system = effect.MainSystem();
    return system != nullptr && system->IsPlaying();
}

} // namespace

void FXManager::Describe(engine::TypeBuilder<FXManager>& type) {
    (void)type;
}

void FXManager::HandleCreated() {
    for (int index = 0; index < PoolCount; ++index) {
        auto& pool = _fxs[static_cast<std::size_t>(index)];
        pool.clear();
        // Type 1, "Box_Unpack", looks for a child called "box_unpack". The name must match
        // exactly, the first match wins, and a type without such a child keeps an empty pool.
        const auto* holder = DirectChildNamed(GetSceneObject(), LowerCase(FXTypeName(static_cast<FXType>(index))));
        if (holder == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            if (auto* effect = holder->Child(i).GetComponent<quillora::Vfx>()) {
                effect->Stop();
                pool.emplace_back(effect);
            }
        }
    }
}

const std::vector<engine::Ref<quillora::Vfx>>& FXManager::Pool(FXType type) const {
    static const std::vector<engine::Ref<quillora::Vfx>> none;
    const auto index = static_cast<std::size_t>(type);
    // `Num` has index 6, equal to the array's size, and so gets the shared empty list. A negative
    // value turns into a huge index and ends there too.
    return index < _fxs.size() ? _fxs[index] : none;
}

quillora::Vfx* FXManager::FreeEffect(FXType type) const {
    // The search starts from the front each time, so later entries are used only while the earlier
    // ones play.
    for (const auto& entry : Pool(type)) {
        quillora::Vfx* effect = entry.Get();
        if (effect != nullptr && !IsPlaying(*effect)) {
            return effect;
        }
    }
    return nullptr;
}

void FXManager::PlayAfter(quillora::Vfx& effect, float delay) {
    if (delay <= 0.0f) {
        effect.Play();
        return;
    }
    // A timer of its own per request, owned by the effect, so that it dies with it.
    engine::Ref<quillora::Vfx> target(effect);
    engine::Tweens::To(
        effect, [this] { return _timerValue; }, [this](float value) { _timerValue = value; }, 1.0f, delay)
        .OnComplete([target] {
            // Looked up again when the timer ends, since the effect may be gone by then.
            if (quillora::Vfx* live = target.Get()) {
                live->Play();
            }
        });
}

quillora::Vfx* FXManager::PlayEffect(const engine::Vector3& pos, FXType type, float delay) {
    quillora::Vfx* effect = FreeEffect(type);
    if (effect != nullptr) {
        // The move happens at once even when the play is delayed, so the effect already stands at
        // `pos` while it waits.
        effect->GetTransform().SetPosition(pos);
        PlayAfter(*effect, delay);
    }
    return effect;
}

quillora::Vfx* FXManager::PlayEffect(const engine::Vector3& pos, const engine::Quaternion& rotation, FXType type,
                                     float delay) {
    quillora::Vfx* effect = FreeEffect(type);
    if (effect != nullptr) {
        effect->GetTransform().SetPositionAndRotation(pos, rotation);
        PlayAfter(*effect, delay);
    }
    return effect;
}

quillora::Vfx* FXManager::PlayEffect(FXType type) {
    quillora::Vfx* effect = FreeEffect(type);
    if (effect != nullptr) {
        effect->Play();
    }
    return effect;
}

void FXManager::StopAllEffects() {
    for (const auto& pool : _fxs) {
        for (const auto& entry : pool) {
            if (quillora::Vfx* effect = entry.Get()) {
                effect->Stop();
            }
        }
    }
}

std::optional<FXType> FXManager::GetEffectType(std::string_view effectName) {
    for (int index = 0; index < PoolCount; ++index) {
        // The comparison is case-sensitive, so "big_poof" finds nothing. "Num" finds nothing
        // either, as the loop ends before it.
        if (FXTypeName(static_cast<FXType>(index)) == effectName) {
            return static_cast<FXType>(index);
        }
    }
    return std::nullopt;
}

} // namespace stowly
