#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace quillora::ui {
class QuillButton;
}

namespace stowly {

class CustomizePanelItem;
class ICustomizable;

/// The HUD panel of variant slots for one customisable thing at a time. Selecting a slot previews its variant on
/// the object at once; the close button or a slot's apply closes the panel and runs the closing callback, and the
/// last preview stays applied. Main thread only.
class CustomizePanel final : public engine::Component {
public:
    static constexpr float SlotShowDuration = 0.4f; // seconds of a slot's pop-in
    static constexpr float SlotShowStep = 0.1f;     // seconds between two slots' pop-ins

    static void Describe(engine::TypeBuilder<CustomizePanel>& type);

    /// Opens the panel for `obj` and calls `onClosed` once when it closes; ignored while another object is shown.
    void ShowFor(ICustomizable& obj, std::function<void()> onClosed);
    /// Hides the icons, closes the panel and runs the callback once.
    void ClosePanel();
    /// Closes without running the callback nor putting the icons back, and empties every slot (the level goes).
    void ClearAndClose();
    /// Whether an object is shown now.
    bool IsShowing() const;
    const std::vector<engine::Ref<CustomizePanelItem>>& Slots() const { return _variants; }

protected:
    void HandleCreated() override;

private:
    void SelectSlot(CustomizePanelItem& slot);

    std::vector<engine::Ref<CustomizePanelItem>> _variants;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    std::vector<engine::Ref<engine::Transform>> _contentContainers;
    std::function<void()> _onClosed;
    engine::Ref<ICustomizable> _object;
};

} // namespace stowly
