/*
 * Maps humanoid bone roles to transforms through paths below the avatar's object. Changes to
 * `_paths` go through the described property or `SetBonePath`, and both call `Rebind`, which marks
 * the cache `_bones` as stale. The next `GetBoneTransform` then resolves all paths at once, and
 * later calls just index the array.
 */
#include "engine/animation/HumanoidAvatar.h"

#include "engine/animation/Animator.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// A new bone needs a line here; if it follows `RightFoot`, `HumanBodyBoneCount` must change too,
// as it sizes the cache.
void DescribeEnum(EnumBuilder<HumanBodyBones>& type) {
    type.Value("Hips", HumanBodyBones::Hips);
    type.Value("Spine", HumanBodyBones::Spine);
    type.Value("Chest", HumanBodyBones::Chest);
    type.Value("Neck", HumanBodyBones::Neck);
    type.Value("Head", HumanBodyBones::Head);
    type.Value("LeftUpperArm", HumanBodyBones::LeftUpperArm);
    type.Value("LeftLowerArm", HumanBodyBones::LeftLowerArm);
    type.Value("LeftHand", HumanBodyBones::LeftHand);
    type.Value("RightUpperArm", HumanBodyBones::RightUpperArm);
    type.Value("RightLowerArm", HumanBodyBones::RightLowerArm);
    type.Value("RightHand", HumanBodyBones::RightHand);
    type.Value("LeftUpperLeg", HumanBodyBones::LeftUpperLeg);
    type.Value("LeftLowerLeg", HumanBodyBones::LeftLowerLeg);
    type.Value("LeftFoot", HumanBodyBones::LeftFoot);
    type.Value("RightUpperLeg", HumanBodyBones::RightUpperLeg);
    type.Value("RightLowerLeg", HumanBodyBones::RightLowerLeg);
    type.Value("RightFoot", HumanBodyBones::RightFoot);
}

void HumanoidAvatar::Describe(TypeBuilder<HumanoidAvatar>& type) {
    type.Property(
        "_bones", [](const HumanoidAvatar& avatar) { return avatar._paths; },
        [](HumanoidAvatar& avatar, std::map<HumanBodyBones, std::string> paths) {
            // Replaces the whole map, so bones missing from the new one lose their path.
            avatar._paths = std::move(paths);
            avatar.Rebind();
        });
}

const std::string& HumanoidAvatar::BonePath(HumanBodyBones bone) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    const auto it = _paths.find(bone);
    return it != _paths.end() ? it->second : none;
}

void HumanoidAvatar::SetBonePath(HumanBodyBones bone, std::string path) {
    _paths[bone] = std::move(path);
    Rebind();
}

void HumanoidAvatar::Rebind() {
    _resolved = false;
}

Transform* HumanoidAvatar::GetBoneTransform(HumanBodyBones bone) const {
    if (!_resolved) {
        // Set even if some paths lead nowhere: those bones stay null, without a new search, until
        // `Rebind`.
        _resolved = true;
        for (Ref<Transform>& resolved : _bones) {
            // Clears results of the previous paths, which would otherwise survive for bones no
            // longer named.
            resolved = nullptr;
        }
        for (const auto& [named, path] : _paths) {
            if (SceneObject* found = GetSceneObject().Find(path)) {
                _bones[Index(named)] = &found->GetTransform();
            }
        }
    }
    return _bones[Index(bone)].Get();
}

HumanoidAvatar* HumanoidAvatar::Of(const Animator& animator) {
    return animator.GetComponent<HumanoidAvatar>();
}

} // namespace engine
