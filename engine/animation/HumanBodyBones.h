#pragma once

#include <cstdint>

#include "engine/core/types/EnumDescription.h"

namespace engine {

/// The bones of a humanoid character that code may ask an avatar for.
enum class HumanBodyBones : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};
void DescribeEnum(EnumBuilder<HumanBodyBones>& type);

/// How many bones `HumanBodyBones` names.
inline constexpr int HumanBodyBoneCount = static_cast<int>(HumanBodyBones::RightFoot) + 1;

} // namespace engine
