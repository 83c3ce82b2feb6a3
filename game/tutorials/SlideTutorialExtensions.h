/*
 * Declares static shortcuts that start the sliding hand for one object with two offsets, a pair of
 * objects, or two world points. Each kind accepts either a ready binding or the values to build
 * one from, and the caller chooses the tutorial that shows it.
 */
#pragma once

#include <memory>

#include "engine/core/math/Vector3.h"
#include "game/tutorials/SlideTutorial.h"

namespace engine {
class Transform;
}

namespace stowly {

/// Shows the sliding hand with a binding built from the arguments. `delay` is in seconds of real time.
class SlideTutorialExtensions {
public:
    SlideTutorialExtensions() = delete;

    static void ShowBindedToObject(SlideTutorial& tutorial, std::shared_ptr<SlideTutorial::BindToObject> parameters);
    static void ShowBindedToObject(SlideTutorial& tutorial, engine::Transform* target,
                                   const engine::Vector3& fromOffset, const engine::Vector3& toOffset, float delay);
    static void ShowBindedToObjectsPair(SlideTutorial& tutorial,
                                        std::shared_ptr<SlideTutorial::BindToObjectsPair> parameters);
    // The overloads that build a pair binding are named ObjectPair, while the one that takes a
    // ready binding is named ObjectsPair; these are separate names, not overloads of each other.
    static void ShowBindedToObjectPair(SlideTutorial& tutorial, engine::Transform* source,
                                       engine::Transform* destination, float delay);
    static void ShowBindedToObjectPair(SlideTutorial& tutorial, engine::Transform* source,
                                       const engine::Vector3& sourceOffset, engine::Transform* destination,
                                       const engine::Vector3& destinationOffset, float delay);
    static void ShowBindedToWorldPosition(SlideTutorial& tutorial,
                                          std::shared_ptr<SlideTutorial::BindToWorldPosition> parameters);
    static void ShowBindedToWorldPosition(SlideTutorial& tutorial, const engine::Vector3& from,
                                          const engine::Vector3& to, float delay);
};

} // namespace stowly
