#pragma once

#include <vector>

#include "devconsole/IConsoleContainerWidget.h"
#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/widgets/BaseWidgetView.h"

namespace engine {
class CanvasGroup;
}

namespace vantor::devconsole {

/// Base of the template-made containers (windows, layouts): added widgets move under `Content`, and a canvas group
/// switches their interaction as a whole. Main thread only.
class BaseContainerView : public BaseWidgetView,
                          public virtual IConsoleContainerWidget,
                          public IConsoleInteractableWidget {
public:
    static void Describe(engine::TypeBuilder<BaseContainerView>& type);

    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    /// Moves the widget's rectangle under `Content` at scale 1, for the content's layout to place.
    void AddWidget(IConsoleWidget& widget) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    engine::RectTransform* Content() const { return _content.Get(); }
    engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.Get(); }

private:
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<IConsoleWidget*> _widgets; // children under `_content`, or owned by this container
};

} // namespace vantor::devconsole
