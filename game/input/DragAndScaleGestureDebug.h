#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace stowly {

class DragAndScaleGesture;
class IDragAndScaleEventArgs;

/// A developer overlay that shows what the drag-and-scale gesture sees: a mark under each active finger, the focus
/// point while a drag lasts, and the focus point and scale as text. Placed in scenes for debugging; the game never
/// relies on it. Main thread only.
class DragAndScaleGestureDebug final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DragAndScaleGestureDebug>& type);

    /// Follows `gesture` from now on instead of the one set in the scene; none stops following.
    void SetGesture(DragAndScaleGesture* gesture);
    /// What it draws with, in place of the scene's: the template of a finger mark (copied under this rectangle),
    /// the focus-point mark and the info text; each may be none.
    void SetViews(engine::Image* touchImageTemplate, engine::Image* focusPointImage, engine::Text* info);
    /// The finger marks shown now, by pointer id.
    const std::map<int, engine::Ref<engine::Image>>& TouchImages() const { return _touchImages; }

protected:
    void HandleCreated() override;
    void HandleDestroyed() override;

private:
    void Follow();
    void Unfollow();
    void OnFocusMoved(const IDragAndScaleEventArgs& args);
    void OnEndDrag(const IDragAndScaleEventArgs& args);
    void DrawPointers(const IDragAndScaleEventArgs& args);
    void UpdateInfo(const IDragAndScaleEventArgs& args);
    /// The screen point in the component's own rectangle; (0, 0) when it cannot be converted.
    engine::Vector2 ToLocal(const engine::Vector2& screenPoint);
    engine::RectTransform* OwnRect();

    engine::Ref<engine::Image> _touchImageTemplate;
    engine::Ref<engine::Image> _focusPointImage;
    engine::Ref<engine::Text> _info;
    engine::Ref<DragAndScaleGesture> _gesture;
    std::map<int, engine::Ref<engine::Image>> _touchImages;
    engine::Ref<engine::RectTransform> _rectTransform; // taken on first use
    std::string _infoBuffer;
};

} // namespace stowly
