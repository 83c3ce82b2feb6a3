#pragma once

namespace quillora {

/// How screens stack: the sorting order the first one takes after, and the plane distance of the first one and its
/// change per stacked screen (negative: each newer screen lies nearer the camera).
class UIScreenConfig {
public:
    static constexpr int DefaultOrder = 0;
    static constexpr float DefaultPlaneDistance = 900.0f;
    static constexpr float DefaultPlaneDistanceStep = -10.0f;

    int Order = DefaultOrder;
    float PlaneDistance = DefaultPlaneDistance;
    float PlaneDistanceStep = DefaultPlaneDistanceStep;
};

} // namespace quillora
