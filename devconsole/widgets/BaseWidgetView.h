#pragma once

#include "devconsole/IConsoleWidget.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class SceneObject;
} // namespace engine

namespace vantor::devconsole {

/// Base of the console widgets made from templates: a component whose rectangle is the widget. Main thread only.
class BaseWidgetView : public engine::Component, public virtual IConsoleWidget {
public:
    static void Describe(engine::TypeBuilder<BaseWidgetView>& type);

    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;

    /// False when a canvas group on `object` or above it stops interaction; the walk ends above a level whose
    /// group ignores its parents or is not interactable.
    static bool GetParentsAllowInteractions(const engine::SceneObject& object);

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace vantor::devconsole
