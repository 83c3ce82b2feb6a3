#pragma once

#include <string>
#include <vector>

#include "devconsole/IConsoleInteractableWidget.h"
#include "devconsole/IConsolePage.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
class CanvasGroup;
class Text;
} // namespace engine

namespace vantor::devconsole {

class IDevConsoleDesigner;

/// One page of the dashboard, made from "Pages/EmptyPage" or "Pages/ScrollableEmptyPage"; its windows stack in
/// `ContentRoot`. Main thread only.
class ConsolePage : public engine::Component, public virtual IConsolePage, public IConsoleInteractableWidget {
public:
    static void Describe(engine::TypeBuilder<ConsolePage>& type);

    /// A new page with `title`, scrolling vertically when `scrollable`, appended to the dashboard by `designer`.
    static ConsolePage& AddPage(IDevConsoleDesigner& designer, std::string title = {}, bool scrollable = true);

    const std::string& Title() const override { return _title; }
    /// Shown over the page's windows when the template has a title text.
    void SetTitle(std::string title);
    const std::vector<IConsoleWidget*>& Widgets() const override { return _widgets; }
    void AddWidget(IConsoleWidget& widget) override;
    engine::RectTransform& GetRectTransform() const override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Interactable() const override;
    void SetInteractable(bool interactable) override;
    engine::RectTransform* ContentRoot() const { return _contentRoot.Get(); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::RectTransform> _contentRoot;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _titleText;
    std::vector<IConsoleWidget*> _widgets; // children under `_contentRoot`, or owned by this page
    std::string _title;
};

} // namespace vantor::devconsole
