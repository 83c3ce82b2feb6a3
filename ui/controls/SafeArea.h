#pragma once

#include "engine/canvas/IRectTransformListener.h"
#include "engine/core/Ref.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora::ui {

/// When a `SafeArea` fits its rectangle again; flags.
enum class LayoutTrigger : int { None = 0, Created = 1, Started = 2, Enabled = 4, DimensionsChanged = 8 };

void DescribeEnum(engine::EnumBuilder<LayoutTrigger>& type);

/// Sides of a rectangle in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    static void Describe(engine::TypeBuilder<RectOffset>& type);
};

/// Keeps its rectangle inside the part of the display that notches and rounded corners leave free: it stretches to
/// its parent and insets each side by the display's unsafe margin there, converted to canvas units, less
/// `_expandArea` on that side (never below 0). It fits when created, enabled and resized (by default). Main thread
/// only.
class SafeArea final : public engine::Component, public engine::IRectTransformListener {
public:
    /// Created + Enabled + DimensionsChanged.
    static constexpr int DefaultLayoutTrigger = 13;

    /// Stored under "_layoutTrigger" (flags as a number) and "_expandArea".
    static void Describe(engine::TypeBuilder<SafeArea>& type);

    /// Fits the rectangle now; nothing while disabled or inactive, and an error without a canvas above.
    void Fit();

    int GetLayoutTrigger() const { return _layoutTrigger; }
    void SetLayoutTrigger(int trigger) { _layoutTrigger = trigger; }
    const RectOffset& ExpandArea() const { return _expandArea; }
    void SetExpandArea(const RectOffset& area) { _expandArea = area; }

    void HandleRectTransformDimensionsChanged() override;

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    bool Triggers(LayoutTrigger trigger) const { return (_layoutTrigger & static_cast<int>(trigger)) != 0; }

    int _layoutTrigger = DefaultLayoutTrigger;
    RectOffset _expandArea;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    bool _layoutLocked = false;
};

} // namespace quillora::ui
