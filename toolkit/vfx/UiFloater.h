#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora {

/// Makes an interface element drift gently around its rest position while enabled: its local x and y each ease
/// towards the latest point drawn on a circle of `_radius`, the y loop starting a fifth of a period later so the two
/// axes drift out of step.
class UiFloater final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UiFloater>& type);

    static constexpr float Pi2 = 6.2831855f;
    /// The part of a period by which the y loop starts after the x loop.
    static constexpr float YLoopDelayFraction = 0.2f;

    /// The point the x loop moves towards now.
    engine::Vector2 CurrentPoint() const { return _point; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void DrawPoint();
    void StartXLoop();
    void StartYLoop();

    float _radius = 7.0f;
    float _time = 2.0f;
    engine::Vector2 _point;
    engine::RoutineHandle _delayed;
};

} // namespace quillora
