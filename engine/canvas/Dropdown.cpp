/*
 * Opens a temporary list on the root canvas and turns a tap on one of its rows into a new selected
 * index. `Show` builds a full-canvas blocker and a copy of the template, `FillList` adds one row
 * per option, and `PlaceList` fits the result below or above the control. A row's tap goes through
 * `PickFromList`, which closes the list and then sets the value; a tap on the blocker just closes
 * it. `_list` and `_blocker` exist only while the list is open, and `Hide` clears them together.
 */
#include "engine/canvas/Dropdown.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float ListEdgeMargin = 8.0f; // canvas units kept free at the canvas's edges

// Sibling indices from `root` down to `object`; empty when `object` is not below `root`.
std::vector<std::size_t> PathBelow(const SceneObject& root, const SceneObject& object) {
    // Climbs from the object, then reverses: the second child of the root's first child collects
    // 1, 0 and returns {0, 1}. The root itself also gives an empty path.
    std::vector<std::size_t> path;
    for (const SceneObject* at = &object; at != &root; at = at->Parent()) {
        if (at->Parent() == nullptr) {
            return {};
        }
        path.push_back(at->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Walks a path from `PathBelow` in another copy of the same tree; null when a child on the way
// does not exist there.
SceneObject* Follow(SceneObject& root, const std::vector<std::size_t>& path) {
    SceneObject* at = &root;
    for (std::size_t index : path) {
        if (index >= at->ChildCount()) {
            return nullptr;
        }
        at = &at->Child(index);
    }
    return at;
}

} // namespace

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
    type.Base<Selectable>();
    type.Field("_value", &Dropdown::_value);
    type.Field("_shownItems", &Dropdown::_shownItems);
    type.Field("_captionText", &Dropdown::_captionText);
    type.Field("_template", &Dropdown::_template);
    type.Field("_itemTemplate", &Dropdown::_itemTemplate);
}

Dropdown::Dropdown() : _options(std::make_shared<DropdownOptionList>()) {}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::SetOptions(std::shared_ptr<DropdownOptionList> options) {
    _options = options != nullptr ? std::move(options) : std::make_shared<DropdownOptionList>();
}

void Dropdown::SetCaptionText(Text* text) {
    _captionText = text != nullptr ? Ref<Text>(*text) : Ref<Text>();
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.Get();
    if (caption == nullptr) {
        return;
    }
    // The value can lie outside the list, because `SetOptions` keeps it and the shared list can
    // change from elsewhere; the caption is then empty.
    const bool selected = _value >= 0 && _value < static_cast<int>(_options->size());
    caption->SetText(selected ? (*_options)[static_cast<std::size_t>(_value)]->text : std::string());
}

void Dropdown::SetTemplate(RectTransform* list, RectTransform* item) {
    _template = list != nullptr ? Ref<RectTransform>(*list) : Ref<RectTransform>();
    _itemTemplate = item != nullptr ? Ref<RectTransform>(*item) : Ref<RectTransform>();
}

bool Dropdown::IsExpanded() const {
    return static_cast<bool>(_list);
}

void Dropdown::HandlePointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        Show();
    }
}

void Dropdown::HandleDisabled() {
    Hide();
    Selectable::HandleDisabled();
}

void Dropdown::Set(int index, bool notify) {
    const int last = static_cast<int>(_options->size()) - 1;
    // With three options, 7 becomes 2 and -5 becomes -1. With no options `last` is -1, so any
    // index becomes -1.
    const int kept = std::max(std::min(index, last), -1);
    if (kept == _value) {
        return;
    }
    _value = kept;
    // The caption is written before the event, so listeners already find the new text there.
    RefreshShownValue();
    if (notify) {
        OnValueChanged.Raise(_value);
    }
}

void Dropdown::Show() {
    RectTransform* listTemplate = _template.Get();
    RectTransform* itemTemplate = _itemTemplate.Get();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    if (IsExpanded() || listTemplate == nullptr || itemTemplate == nullptr || canvas == nullptr) {
        return;
    }
    // `_itemTemplate` points into the template, not into the copy made below, so its place is
    // recorded here and looked up again in the copy. An item that is the list itself, or lies
    // outside it, stops the opening.
    const std::vector<std::size_t> itemPath = PathBelow(listTemplate->GetSceneObject(), itemTemplate->GetSceneObject());
    if (itemPath.empty()) {
        return;
    }
    SceneObject& canvasObject = canvas->RootCanvas().GetSceneObject();
    // Created before the list, so that the list comes later under the same canvas and is drawn,
    // and hit, above the blocker.
    _blocker = Ref<SceneObject>(CreateBlocker(canvasObject));
    SceneObject& list = SceneObject::Instantiate(listTemplate->GetSceneObject(), &canvasObject);
    _list = Ref<SceneObject>(list);
    list.SetActive(true);
    SceneObject* item = Follow(list, itemPath);
    RectTransform* listRect = list.GetComponent<RectTransform>();
    RectTransform* canvasRect = canvasObject.GetComponent<RectTransform>();
    if (item == nullptr || listRect == nullptr || canvasRect == nullptr) {
        // The blocker and the copy already exist here; leaving them would cover the canvas.
        Hide();
        return;
    }
    const float itemHeight = itemTemplate->GetRect().height;
    // With a limit of 6, ten options show 6 rows and two show 2. An empty list still gets the
    // height of one row, and a limit below 1 counts as 1, which keeps the clamp's bounds in order.
    const int shown = std::clamp(static_cast<int>(_options->size()), 1, std::max(_shownItems, 1));
    const float chrome = listTemplate->GetRect().height - itemHeight; // the list's own frame around one item
    FillList(list, *item);
    // A template 60 high around an item 40 high has 20 of frame, so three shown rows make 20 + 120
    // = 140.
    PlaceList(*listRect, *canvasRect, chrome + itemHeight * static_cast<float>(shown));
}

void Dropdown::Hide() {
    if (SceneObject* list = _list.Get()) {
        // Switching it off first takes it out of sight and input without relying on when the
        // destruction happens.
        list->SetActive(false);
        SceneObject::Destroy(*list);
    }
    if (SceneObject* blocker = _blocker.Get()) {
        blocker->SetActive(false);
        SceneObject::Destroy(*blocker);
    }
    _list = Ref<SceneObject>();
    _blocker = Ref<SceneObject>();
}

void Dropdown::FillList(SceneObject& list, SceneObject& item) {
    RectTransform* itemRect = item.GetComponent<RectTransform>();
    SceneObject* content = item.Parent();
    const float itemHeight = itemRect != nullptr ? itemRect->GetRect().height : 0.0f;
    // The copy's own item serves as the pattern for the rows and stays hidden; the rows copied
    // from it start inactive too and are switched on one by one.
    item.SetActive(false);
    for (std::size_t index = 0; index < _options->size(); ++index) {
        SceneObject& row = SceneObject::Instantiate(item, content);
        row.SetName("Item " + std::to_string(index));
        row.SetActive(true);
        if (RectTransform* rect = row.GetComponent<RectTransform>()) {
            // Rows stack downwards from y = 0: with a height of 40 they sit at 0, -40 and -80.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, -itemHeight * static_cast<float>(index)});
        }
        if (Text* text = row.GetComponentInChildren<Text>()) {
            text->SetText((*_options)[index]->text);
        }
        if (Toggle* toggle = row.GetComponent<Toggle>()) {
            // Set silently and before subscribing, so that marking the selected row does not count
            // as a pick.
            toggle->SetIsOnWithoutNotify(static_cast<int>(index) == _value);
            const int picked = static_cast<int>(index);
            // The new state is ignored: a tap that switches the selected row off still picks it
            // and closes the list.
            toggle->OnValueChanged.Subscribe(*this, [this, picked](bool) { PickFromList(picked); });
        } else if (Button* button = row.GetComponent<Button>()) {
            const int picked = static_cast<int>(index);
            button->OnClick.Subscribe(*this, [this, picked] { PickFromList(picked); });
        }
    }
    // The rows' parent grows to hold every option, so ten rows of 40 give 400 even if fewer are
    // shown. When that parent is the list itself it is left alone, because `PlaceList` sets its
    // height.
    if (RectTransform* contentRect = content != nullptr ? content->GetComponent<RectTransform>() : nullptr;
        contentRect != nullptr && contentRect != list.GetComponent<RectTransform>()) {
        contentRect->SetSizeWithCurrentAnchors(RectAxis::Vertical, itemHeight * static_cast<float>(_options->size()));
    }
}

void Dropdown::PlaceList(RectTransform& list, RectTransform& canvasRect, float height) const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const std::array<Vector3, 4> corners = own->WorldCorners(); // bottom left, top left, top right, bottom right
    const Transform& canvasTransform = canvasRect.GetSceneObject().GetTransform();
    // Going through world space into the canvas's local space gives the control's corners in
    // canvas units, whatever parents lie between.
    const Vector3 bottomLeft = canvasTransform.InverseTransformPoint(corners[0]);
    const Vector3 topRight = canvasTransform.InverseTransformPoint(corners[2]);
    const Rect area = canvasRect.GetRect();
    // Below the control when it fits there, else above it.
    float top = bottomLeft.y;
    // On a canvas from y = -300 to 300, a control from -200 to -160 with a list of 140 would reach
    // -340, below the limit of -292. The list then goes above, with its top at -160 + 140 = -20,
    // capped at 292.
    if (top - height < area.y + ListEdgeMargin) {
        top = std::min(topRight.y + height, area.y + area.height - ListEdgeMargin);
    }
    // With a top-left pivot and both anchors on the canvas's bottom-left corner, the size delta is
    // the plain size and the position is the list's top-left corner measured from there, hence the
    // subtraction of the area's origin.
    list.SetPivot({0.0f, 1.0f});
    list.SetAnchorMin({0.0f, 0.0f});
    list.SetAnchorMax({0.0f, 0.0f});
    list.SetSizeDelta({topRight.x - bottomLeft.x, height});
    list.SetAnchoredPosition({bottomLeft.x - area.x, top - area.y});
}

SceneObject& Dropdown::CreateBlocker(SceneObject& canvasObject) {
    SceneObject& blocker = canvasObject.CreateChild("Blocker");
    RectTransform& rect = blocker.AddComponent<RectTransform>();
    rect.SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Image& image = blocker.AddComponent<Image>();
    // Invisible, but still needed: canvas raycasts hit graphics, so the button would get no taps
    // without an image.
    image.SetColor(Color::Clear());
    Button& button = blocker.AddComponent<Button>();
    button.SetTransition(SelectionTransition::None);
    button.OnClick.Subscribe(*this, [this] { Hide(); });
    return blocker;
}

void Dropdown::PickFromList(int index) {
    // Closing first lets `OnValueChanged` listeners find the dropdown closed, and it closes even
    // when the picked entry was already selected.
    Hide();
    SetValue(index);
}

} // namespace engine
