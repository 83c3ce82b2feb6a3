#pragma once

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class RectTransform;
class Text;
} // namespace engine

namespace vantor::devconsole {

/// A badge of the log overlay that slides in with a new count, stays a second and slides out to the left; a small
/// mark stays while the count is above 0. Main thread only.
class OverlayCounter final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<OverlayCounter>& type);

    /// Seconds that the slide-out takes to come close to its end.
    static constexpr float ShowDuration = 0.5f;

    /// Takes the badge's authored place as its shown place, then clears.
    void Init();
    /// Slides the badge in with `value`; ignored while the counter's object is inactive.
    void Show(int value);
    /// Hides mark and badge and empties the text.
    void Clear();
    bool IndicatorShown() const;
    bool ContentShown() const;

private:
    engine::Vector2 CollapsedPosition() const;
    engine::Routine Slide(int value);

    engine::Ref<engine::RectTransform> _indicator;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::Text> _counterText;
    engine::Vector2 _expandedPosition;
    engine::RoutineHandle _slide;
};

} // namespace vantor::devconsole
