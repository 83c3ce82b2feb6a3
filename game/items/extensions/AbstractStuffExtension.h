#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace stowly {

class Stuff;

/// Base of the components that add behaviour to one kind of item (stacks, hangers, furniture) without changing the
/// item class. The item finds its extensions when it is created, in component order, and tells them when a box
/// presents it and when it first snaps; with `EnableExtensionValidations` they may veto its valid place.
class AbstractStuffExtension : public engine::Component {
public:
    /// Keeps the item; called once while the item is created.
    virtual void Init(Stuff& baseStuff);
    /// A box has just presented the item.
    virtual void JustShown() {}
    /// A drag ended on a snap for an item that had none when the drag began; runs just before `Snapped`.
    virtual void SnappedForTheFirstTime() {}
    /// Whether the item may count as validly placed; asked only with `EnableExtensionValidations`.
    virtual bool IsBaseStuffValid() const { return true; }

    /// The item this extension belongs to; null before `Init`.
    Stuff* BaseStuff() const { return _baseStuff.Get(); }

private:
    engine::Ref<Stuff> _baseStuff;
};

} // namespace stowly
