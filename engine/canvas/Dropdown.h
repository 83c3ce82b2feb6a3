#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class RectTransform;
class SceneObject;
class Text;

/// One entry of a dropdown's list.
struct DropdownOption {
    std::string text;
};

/// The entries a dropdown lists, in order. Shared, so that the owner of the entries and the control see one list.
using DropdownOptionList = std::vector<std::shared_ptr<DropdownOption>>;

/// A control that shows the selected entry in its caption and, when tapped, lists every entry over the rest of its
/// canvas; tapping an entry selects it, tapping beside the list closes it. The selection is an index into the
/// options, or -1 for none (the caption is then empty). The list is a copy of the authored, inactive `_template`
/// (its rectangle, with `_itemTemplate` somewhere inside: a toggle that is on for the selected entry, with a text).
/// Works at any time scale. Main thread only.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    /// Most entries shown at once; more scroll when the template has a scroll view around the items.
    static constexpr int DefaultShownItems = 6;

    /// Raised with the new index when it changes (not by `SetValueWithoutNotify`).
    Event<int> OnValueChanged;

    Dropdown();

    int Value() const { return _value; }
    /// Kept within -1 and the last index; raises when the result differs.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    /// The shared list; entries added to it later are entries of this control.
    const std::shared_ptr<DropdownOptionList>& Options() const { return _options; }
    /// Never null: null gives an empty list. The value is kept (call `SetValue` to clamp it).
    void SetOptions(std::shared_ptr<DropdownOptionList> options);

    /// The selected entry's text; may be null.
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    /// Writes the selected entry's text into the caption (empty for none).
    void RefreshShownValue();

    /// The list's authored, inactive rectangle, and the entry inside it that each option copies.
    void SetTemplate(RectTransform* list, RectTransform* item);

    bool IsExpanded() const;
    /// Opens the list; nothing without a template or while open.
    void Show();
    /// Closes the list; nothing while closed.
    void Hide();

    void HandlePointerClick(PointerEventData& data) override;

protected:
    void HandleDisabled() override;

private:
    void Set(int index, bool notify);
    void FillList(SceneObject& list, SceneObject& item);
    void PlaceList(RectTransform& list, RectTransform& canvasRect, float height) const;
    SceneObject& CreateBlocker(SceneObject& canvasObject);
    void PickFromList(int index);

    std::shared_ptr<DropdownOptionList> _options;
    int _value = -1;
    int _shownItems = DefaultShownItems;
    Ref<Text> _captionText;
    Ref<RectTransform> _template;
    Ref<RectTransform> _itemTemplate;
    Ref<SceneObject> _list;
    Ref<SceneObject> _blocker;
};

} // namespace engine
