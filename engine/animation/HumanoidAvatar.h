#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class Animator;
class Transform;

/// Names the bones of a humanoid character, for code that needs them by role (a ragdoll facing where it lies, feet
/// on the ground). It sits beside the character's `Animator`; each bone is a path below its object ("Hips/Spine"),
/// resolved at first use and again after `Rebind`. Main thread only.
class HumanoidAvatar final : public Component {
public:
    /// "_bones": an object from bone names ("Hips", "LeftFoot", ...) to paths.
    static void Describe(TypeBuilder<HumanoidAvatar>& type);

    /// The bone's transform, or null when the avatar names no such bone or the path leads nowhere.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    /// The path of the bone, empty when not named.
    const std::string& BonePath(HumanBodyBones bone) const;
    void SetBonePath(HumanBodyBones bone, std::string path);
    /// Resolves the paths again at the next request.
    void Rebind();

    /// The avatar beside `animator`, or null.
    static HumanoidAvatar* Of(const Animator& animator);

private:
    static std::size_t Index(HumanBodyBones bone) { return static_cast<std::size_t>(bone); }

    std::map<HumanBodyBones, std::string> _paths;
    mutable std::array<Ref<Transform>, HumanBodyBoneCount> _bones;
    mutable bool _resolved = false;
};

} // namespace engine
