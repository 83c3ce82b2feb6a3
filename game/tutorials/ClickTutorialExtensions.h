/*
 * Declares static shortcuts that show the tapping hand in one call, in four families: on an
 * object, on a UI object, at a UI position and at a world position. Each family has one overload
 * that takes a ready binding, for settings the other arguments do not cover, and shorter ones that
 * build the binding. The caller supplies the tutorial, so no instance or shared state is involved.
 */
#pragma once

#include <memory>

#include "engine/core/math/Vector3.h"
#include "game/tutorials/ClickTutorial.h"

namespace engine {
// A declaration is enough, as this header itself uses only pointers to it.
class Transform;
}

namespace stowly {

/// Shows the tapping hand with a binding built from the arguments (the rest at their defaults: one click, no offset,
/// tracking on). `delay` is in seconds of real time.
class ClickTutorialExtensions {
public:
    ClickTutorialExtensions() = delete;

    static void ShowBindedToObject(ClickTutorial& tutorial, std::shared_ptr<ClickTutorial::BindToObject> parameters);
    static void ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, float delay);
    // The third argument picks the overload: a bool sets tracking, a vector sets the offset. A
    // plain number there converts to bool, so (tutorial, target, 2.0f, 0.5f) means tracking on
    // with a delay of 0.5.
    static void ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, bool tracking, float delay);
    static void ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                                   float delay);
    static void ShowBindedToObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                                   bool tracking, float delay);

    static void ShowBindedToUiObject(ClickTutorial& tutorial,
                                     std::shared_ptr<ClickTutorial::BindToUiObject> parameters);
    static void ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, float delay);
    static void ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, bool tracking, float delay);
    static void ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                                     float delay);
    static void ShowBindedToUiObject(ClickTutorial& tutorial, engine::Transform* target, const engine::Vector3& offset,
                                     bool tracking, float delay);

    static void ShowBindedToUiPosition(ClickTutorial& tutorial,
                                       std::shared_ptr<ClickTutorial::BindToUiPosition> parameters);
    // Position overloads have no tracking argument, since the point is a value and not an object.
    static void ShowBindedToUiPosition(ClickTutorial& tutorial, const engine::Vector3& position, float delay);
    static void ShowBindedToUiPosition(ClickTutorial& tutorial, const engine::Vector3& position,
                                       const engine::Vector3& offset, float delay);

    static void ShowBindedToWorldPosition(ClickTutorial& tutorial,
                                          std::shared_ptr<ClickTutorial::BindToWorldPosition> parameters);
    static void ShowBindedToWorldPosition(ClickTutorial& tutorial, const engine::Vector3& position, float delay);
    static void ShowBindedToWorldPosition(ClickTutorial& tutorial, const engine::Vector3& position,
                                          const engine::Vector3& offset, float delay);
};

} // namespace stowly
