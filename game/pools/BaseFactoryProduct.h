#pragma once

#include "engine/async/RoutineHandle.h"
#include "engine/core/Event.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/pools/IBaseFactoryProduct.h"
#include "toolkit/extensions/SceneObjectExtensions.h"

namespace stowly {

/// A scene component made by a factory and handed back to it through its two events; it knows its factory only
/// through them. `T` is the concrete product class. Main thread only.
template <class T>
class BaseFactoryProduct : public engine::Component, public IBaseFactoryProduct {
public:
    static void Describe(engine::TypeBuilder<BaseFactoryProduct>& type) { (void)type; }

    /// Raised with the product when it asks to go back to its factory.
    engine::Event<T&> ReturnedToFactory;
    /// Raised with the product when it leaves its factory for good.
    engine::Event<T&> Unloaded;

    /// Kills the tweens tagged with this product, then raises `ReturnedToFactory`.
    void Destroy() override {
        KillTaggedTweens();
        ReturnedToFactory.Raise(static_cast<T&>(*this));
    }
    /// Kills the tweens tagged with this product, then raises `Unloaded`.
    void Unload() override {
        KillTaggedTweens();
        Unloaded.Raise(static_cast<T&>(*this));
    }
    engine::SceneObject& sceneObject() override { return GetSceneObject(); }

    /// Returns the product after `delay` seconds of scaled game time while its object is active in the hierarchy;
    /// at once when it is inactive. The wait stops with the product's object.
    void DestroyWithDelay(float delay) {
        if (!GetSceneObject().ActiveInHierarchy()) {
            Destroy();
            return;
        }
        _delayedReturn = zorn::extensions::SceneObjectExtensions::Delayed(*this, [this] { Destroy(); }, delay);
    }
    /// The same as `DestroyWithDelay`, also on scaled game time.
    void DestroyWithRealtimeDelay(float delay) { DestroyWithDelay(delay); }

protected:
    BaseFactoryProduct() = default;

    /// Kills the tweens whose id is this product (its component address).
    void KillTaggedTweens() { engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Component*>(this))); }

private:
    engine::RoutineHandle _delayedReturn;
};

} // namespace stowly
