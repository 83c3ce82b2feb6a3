#pragma once

#include <span>
#include <string>

#include "engine/core/Lifetime.h"

namespace stowly {

class CustomizePanelItem;

/// A thing of a room that comes in variants and is chosen through the customise panel: a customisable object
/// (floor, wall, lamp) or a furniture box. Implemented by scene components, so a `Ref<ICustomizable>` can hold one.
class ICustomizable {
public:
    virtual ~ICustomizable() = default;
    /// Shows variant i's icon in slot i, for every slot that has a variant; slots without one stay empty.
    virtual void FillVariantsUI(std::span<CustomizePanelItem* const> uiItems) = 0;
    /// Makes variant `variantIndex` the current one; an index outside the variants is ignored. `playEffect` plays
    /// the stars over the object where the kind supports it.
    virtual void ApplyVariant(int variantIndex, bool playEffect) = 0;
    /// Puts every variant icon back where it came from.
    virtual void HideVariantsUI() = 0;
    /// How many variants there are; the panel hides the slots beyond them.
    virtual int VariantCount() const = 0;
    /// The chosen variant; -1 while none is.
    virtual int CurrentVariantIndex() const = 0;
    /// The key under which an unlocked video for this object is stored: scene name and object path, no separator.
    virtual const std::string& RewardedWasShownSaveKey() = 0;
    virtual const engine::Lifetime& GetLifetime() const = 0;
};

} // namespace stowly
