#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/feedbacks/FXType.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace quillora {
class Vfx;
}

namespace stowly {

/// Pools of pre-placed particle effects, one per `FXType`, found when the component is created under direct
/// children named after the type in lower case ("box_unpack"); each direct child of such a child that carries a
/// `Vfx` joins the pool, stopped, in child order. Pools never change afterwards. The game manager holds the one
/// of the start scene. Main thread only.
class FXManager final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FXManager>& type);

    /// Takes the first effect of the type's pool that is not playing, moves it to the world position `pos` and
    /// plays it after `delay` seconds of scaled game time (at once for 0 or less). Null, and nothing played, when
    /// every effect of the pool plays (or the pool is empty). Two delayed requests within the delay may get the
    /// same effect, which then plays at the later position.
    quillora::Vfx* PlayEffect(const engine::Vector3& pos, FXType type, float delay = 0.0f);
    /// The same, also setting the effect's world rotation.
    quillora::Vfx* PlayEffect(const engine::Vector3& pos, const engine::Quaternion& rotation, FXType type,
                              float delay = 0.0f);
    /// Plays a free effect of the type where it stands; null when none is free.
    quillora::Vfx* PlayEffect(FXType type);
    /// Stops every pooled effect of every type.
    void StopAllEffects();
    /// The type of exactly that name ("Big_Poof"), or none.
    static std::optional<FXType> GetEffectType(std::string_view effectName);

    /// The pool of a type, in pool order; empty for `Num`.
    const std::vector<engine::Ref<quillora::Vfx>>& Pool(FXType type) const;

protected:
    void HandleCreated() override;

private:
    static constexpr int PoolCount = static_cast<int>(FXType::Num);

    quillora::Vfx* FreeEffect(FXType type) const;
    void PlayAfter(quillora::Vfx& effect, float delay);

    std::array<std::vector<engine::Ref<quillora::Vfx>>, PoolCount> _fxs;
    float _timerValue = 0.0f;
};

} // namespace stowly
