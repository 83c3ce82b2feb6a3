#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace quillora::ui {

/// The toolkit configuration's start values for the screen stack, copied into `UIScreenLayout` before any screen
/// opens.
struct UIScreenConfig {
    static constexpr int DefaultOrder = 0;
    static constexpr float DefaultPlaneDistance = 900.0f;
    static constexpr float DefaultPlaneDistanceStep = -10.0f;

    /// Stored under "Order", "PlaneDistance" and "PlaneDistanceStep".
    static void Describe(engine::TypeBuilder<UIScreenConfig>& type);

    int Order = DefaultOrder;
    float PlaneDistance = DefaultPlaneDistance;
    float PlaneDistanceStep = DefaultPlaneDistanceStep;
};

} // namespace quillora::ui
