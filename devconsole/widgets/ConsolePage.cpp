/*
 * Implements a dashboard page over a template's title text, content root and canvas group.
 * `AddPage` creates the page, titles it and hands it to the designer; widgets added later are
 * listed and moved under the content root. The page keeps its own copy of the title, so the title
 * can be read back even when the template shows none.
 */
#include "devconsole/widgets/ConsolePage.h"

#include "devconsole/IDevConsoleDesigner.h"
#include "devconsole/InternalResources.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace vantor::devconsole {

void ConsolePage::Describe(engine::TypeBuilder<ConsolePage>& type) {
    type.Field("_rectTransform", &ConsolePage::_rectTransform);
    type.Field("_contentRoot", &ConsolePage::_contentRoot);
    type.Field("_canvasGroup", &ConsolePage::_canvasGroup);
    type.Field("_titleText", &ConsolePage::_titleText);
    // Registered through the setter rather than as a field, so a write also refreshes the shown
    // text.
    type.Property("Title", &ConsolePage::Title, &ConsolePage::SetTitle);
}

ConsolePage& ConsolePage::AddPage(IDevConsoleDesigner& designer, std::string title, bool scrollable) {
    auto& page = InternalResources::CreateFromResource<ConsolePage>(scrollable ? "Pages/ScrollableEmptyPage"
                                                                               : "Pages/EmptyPage");
    page.SetTitle(std::move(title));
    designer.AddPage(page);
    return page;
}

void ConsolePage::SetTitle(std::string title) {
    _title = std::move(title);
    if (_titleText) {
        _titleText->SetText(_title);
        // An empty title switches the text's object off, and a later non-empty one switches it on
        // again.
        _titleText->GetSceneObject().SetActive(!_title.empty());
    }
}

void ConsolePage::AddWidget(IConsoleWidget& widget) {
    _widgets.push_back(&widget);
    engine::RectTransform& rect = widget.GetRectTransform();
    // A template without a content root takes the widgets directly under the page's own rectangle.
    engine::RectTransform& content = _contentRoot ? *_contentRoot : GetRectTransform();
    rect.GetSceneObject().SetParent(&content.GetSceneObject(), false);
    rect.Apply();
    // Comes after the reparenting, so that the rebuild covers the new child.
    engine::LayoutRebuilder::MarkLayoutForRebuild(content);
}

engine::RectTransform& ConsolePage::GetRectTransform() const {
    if (engine::RectTransform* rect = _rectTransform.Get()) {
        return *rect;
    }
    return *GetComponent<engine::RectTransform>();
}

bool ConsolePage::Visible() const {
    return GetRectTransform().GetSceneObject().ActiveSelf();
}

void ConsolePage::SetVisible(bool visible) {
    GetRectTransform().GetSceneObject().SetActive(visible);
}

bool ConsolePage::Interactable() const {
    // Without a canvas group the page reports itself interactable, and `SetInteractable(false)`
    // does not change that.
    return _canvasGroup == nullptr || _canvasGroup->Interactable();
}

void ConsolePage::SetInteractable(bool interactable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(interactable);
    }
}

} // namespace vantor::devconsole
