#pragma once

#include "engine/core/Ref.h"
#include "engine/core/types/EnumDescription.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// The stage progress of the HUD: an icon naming the kind of stage, a bar that eases towards the progress, and a
/// bubble whose text says what to do. The stages start it, fill it and pop the bubble. Main thread only.
class RoomProgressPanel final : public engine::Component {
public:
    enum class Icon { Furniture = 0, Brush = 1, Box = 2 };
    enum class Popup { Pack = 0, RemoveFurniture = 1, Customize = 2, NewFurniture = 3, Unpack = 4 };

    /// A started stage shows at least this much of the bar.
    static constexpr float MinimumVisibleProgress = 0.08f;
    /// The part of the remaining gap the bar closes every frame.
    static constexpr float FillFollowFactor = 0.1f;
    static constexpr float StartScale = 1.15f;
    static constexpr float StartDuration = 0.75f;    // seconds, scaled time
    static constexpr float PopupDelay = 1.0f;        // seconds, scaled time
    static constexpr float PopupShowDuration = 0.5f; // seconds, unscaled
    static constexpr float PopupHideDelay = 3.0f;    // seconds, scaled time
    static constexpr float PopupHideDuration = 0.5f; // seconds

    /// Stored under "_iconFurniture", "_iconBrush", "_iconBox", "_progress", "_packTxt", "_removeFurnitureTxt",
    /// "_customizeText", "_newFurnitureTxt", "_unpackTxt" and "_popup".
    static void Describe(engine::TypeBuilder<RoomProgressPanel>& type);

    /// Shows only `icon` (none for a value outside the enum), pops the panel from 1.15 to 1 and empties the bar and
    /// its target.
    void StartNewProgressWithIcon(Icon icon);
    /// Sets the bar's target; a progress above 0 is raised to at least 0.08. With `noAnimation` the bar jumps there.
    void SetProgress(float progress, bool noAnimation);
    /// Shows only the text of `popupType` at once; 1 s later pops the bubble in, and 3 s after that shrinks and hides
    /// it. A later call restarts both steps.
    void ShowPopup(Popup popupType);

    float TargetProgress() const { return _targetProgress; }
    /// The bar's fill now, 0 without a bar.
    float Fill() const;

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    void ShowPopupBubble();

    engine::Ref<engine::SceneObject> _iconFurniture;
    engine::Ref<engine::SceneObject> _iconBrush;
    engine::Ref<engine::SceneObject> _iconBox;
    engine::Ref<engine::Image> _progress;
    engine::Ref<engine::SceneObject> _packTxt;
    engine::Ref<engine::SceneObject> _removeFurnitureTxt;
    engine::Ref<engine::SceneObject> _customizeText;
    engine::Ref<engine::SceneObject> _newFurnitureTxt;
    engine::Ref<engine::SceneObject> _unpackTxt;
    engine::Ref<engine::SceneObject> _popup;
    float _targetProgress = 0.0f;
};

void DescribeEnum(engine::EnumBuilder<RoomProgressPanel::Icon>& type);
void DescribeEnum(engine::EnumBuilder<RoomProgressPanel::Popup>& type);

} // namespace stowly
