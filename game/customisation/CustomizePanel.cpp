/*
 * Runs one customising session at a time: ShowFor binds an object to the slots, slot events
 * preview variants on it, and ClosePanel ends the session. The slots only raise events; this panel
 * turns a slot into its index in `_variants` and passes that to the object as the variant index. A
 * non-null `_object` marks the panel as showing, so both ways of closing have to reset it.
 */
#include "game/customisation/CustomizePanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/customisation/CustomizePanelItem.h"
#include "game/customisation/ICustomizable.h"
#include "ui/controls/QuillButton.h"

namespace stowly {

void CustomizePanel::Describe(engine::TypeBuilder<CustomizePanel>& type) {
    type.Field("_variants", &CustomizePanel::_variants);
    type.Field("_closeButton", &CustomizePanel::_closeButton);
}

void CustomizePanel::HandleCreated() {
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, &CustomizePanel::ClosePanel);
    }
    _contentContainers.clear();
    for (const engine::Ref<CustomizePanelItem>& slot : _variants) {
        slot->OnApply.Subscribe(*this, [this](CustomizePanelItem&) { ClosePanel(); });
        slot->OnSelect.Subscribe(*this, [this](CustomizePanelItem& selected) { SelectSlot(selected); });
        _contentContainers.emplace_back(slot->ContentContainer());
    }
}

bool CustomizePanel::IsShowing() const {
    return static_cast<bool>(_object);
}

void CustomizePanel::ShowFor(ICustomizable& obj, std::function<void()> onClosed) {
    if (IsShowing()) {
        return;
    }
    _object = &obj;
    _onClosed = std::move(onClosed);
    GetSceneObject().SetActive(true);
    std::vector<CustomizePanelItem*> slots;
    // Each slot gets the object before FillVariantsUI runs, so its icon box is measured and its
    // unlock state read by the time icons are handed over.
    for (const engine::Ref<CustomizePanelItem>& slot : _variants) {
        slot->SetCustomizable(obj);
        slots.push_back(slot.Get());
    }
    obj.FillVariantsUI(slots);
    // A slot without a variant would take a ticket for nothing: it stays hidden. Slots are shown before
    // they are selected, since a slot hides its buttons when it is first activated.
    const std::size_t shown = static_cast<std::size_t>(std::max(obj.VariantCount(), 0));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i < shown) {
            // The slots pop in one after another: slot 0 waits 0.1 seconds, slot 2 waits 0.3.
            slots[i]->Show(SlotShowDuration, static_cast<float>(i + 1) * SlotShowStep);
        } else {
            slots[i]->GetSceneObject().SetActive(false);
        }
    }
    // Only marks the slot through its own Select, so opening neither applies the variant again nor
    // plays the effect. An index of -1 matches no slot and leaves all of them deselected.
    const int current = obj.CurrentVariantIndex();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (static_cast<int>(i) == current) {
            slots[i]->Select();
        } else {
            slots[i]->Deselect();
        }
    }
}

void CustomizePanel::SelectSlot(CustomizePanelItem& slot) {
    ICustomizable* object = _object.Get();
    if (object == nullptr) {
        return;
    }
    int index = -1;
    // Finds the index and deselects the other slots in one pass: choosing the third of four slots
    // gives index 2 and deselects 0, 1 and 3.
    for (std::size_t i = 0; i < _variants.size(); ++i) {
        CustomizePanelItem* each = _variants[i].Get();
        if (each == &slot) {
            index = static_cast<int>(i);
        } else if (each != nullptr) {
            each->Deselect();
        }
    }
    if (index < 0 || index >= object->VariantCount()) {
        return;
    }
    slot.Select();
    object->ApplyVariant(index, true);
}

void CustomizePanel::ClosePanel() {
    if (ICustomizable* object = _object.Get()) {
        object->HideVariantsUI();
    }
    _object = nullptr;
    // The callback is moved out and the state reset before it runs, so it finds the panel closed
    // and may open it again without its new callback being wiped.
    std::function<void()> onClosed = std::move(_onClosed);
    _onClosed = nullptr;
    GetSceneObject().SetActive(false);
    if (onClosed) {
        onClosed();
    }
}

// Dropping the callback means that the object's pin is not shown again and no save is asked for.
void CustomizePanel::ClearAndClose() {
    _onClosed = nullptr;
    _object = nullptr;
    for (const engine::Ref<CustomizePanelItem>& slot : _variants) {
        if (CustomizePanelItem* each = slot.Get()) {
            each->Clear();
        }
    }
    GetSceneObject().SetActive(false);
}

} // namespace stowly
