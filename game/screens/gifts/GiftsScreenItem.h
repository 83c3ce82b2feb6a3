#pragma once

#include "engine/core/Ref.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
class Template;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

class Stuff;

/// One cell of the gift reel: a picture made of a copy of an item, turned to a three-quarter view and scaled to fill
/// the cell with its front at the cell's plane.
class GiftsScreenItem final : public engine::Component {
public:
    /// The three-quarter turn shared by every cell: -30 degrees about x, then -45 degrees about y.
    static engine::Quaternion AdditionalRotation();

    /// Has no stored fields.
    static void Describe(engine::TypeBuilder<GiftsScreenItem>& type);

    /// The cell's rectangle; the object must carry one.
    engine::RectTransform& GetRectTransform() const;
    /// The copy shown; null before `Initialize` or once destroyed.
    Stuff* GetStuff() const { return _stuff.Get(); }

    /// Copies the item template under the cell as a picture and fits it in.
    void Initialize(const engine::Template& stuff);
    /// The world bounds of the picture as drawn.
    engine::Bounds CalculateIconWorldBounds() const;

protected:
    void HandleDestroyed() override;

private:
    engine::Ref<Stuff> _stuff;
};

} // namespace stowly
