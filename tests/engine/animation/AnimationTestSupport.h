/*
 * Turns JSON text into clips and controllers for the animation tests without touching the disk.
 * ClipFrom and SlideClip make clips, a test collects them by name in a ClipSet, and ControllerFrom
 * resolves the clip names of its states from that set. The file names passed on exist only to
 * appear in error messages.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/Errors.h"

namespace engine::testing {

// The last argument of the parse allows comments in the JSON. The file name is built before the
// name is moved into the clip.
inline std::shared_ptr<const AnimationClip> ClipFrom(std::string_view json, std::string name = "Clip") {
    const std::string file = "animations/" + name + ".json";
    return AnimationClip::FromJson(nlohmann::json::parse(json, nullptr, true, true), std::move(name), file);
}

using ClipSet = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;

/// A controller whose states name clips of `clips` by path.
inline std::shared_ptr<const AnimatorController> ControllerFrom(std::string_view json, const ClipSet& clips) {
    return AnimatorController::FromJson(
        nlohmann::json::parse(json, nullptr, true, true), "Controller", "animators/Controller.json",
        [&clips](std::string_view path) {
            // std::less<> lets the map be searched with a string_view, without building a string
            // first.
            const auto found = clips.find(path);
            if (found == clips.end()) {
                // Throwing keeps an unknown name from becoming a state with a null clip.
                throw Error("no clip " + std::string(path));
            }
            return found->second;
        },
        [](std::string_view type) { return StateMachineBehaviour::IsRegistered(type); });
}

/// A clip that moves "Child" along x from `from` to `to` over `length` seconds.
inline std::shared_ptr<const AnimationClip> SlideClip(std::string name, float from, float to, float length = 1.0f,
                                                      std::string_view wrapMode = "once") {
    // The length serves twice, as the clip's length and as the time of the last key, so the slide
    // fills the whole clip. std::to_string writes six decimals, which bounds the precision of the
    // numbers.
    const std::string json =
        "{\"length\": " + std::to_string(length) + ", \"wrapMode\": \"" + std::string(wrapMode) +
        "\", \"curves\": [{\"path\": \"Child\", \"property\": \"localPosition.x\", \"keys\": [[0, " +
        std::to_string(from) + "], [" + std::to_string(length) + ", " + std::to_string(to) + "]]}]}";
    return ClipFrom(json, std::move(name));
}

} // namespace engine::testing
