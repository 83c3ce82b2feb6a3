#pragma once

namespace quillora::ui {

/// What the screen stack needs of an open screen: its canvas's sorting order and plane distance.
class IUIScreen {
public:
    virtual ~IUIScreen() = default;
    /// Sorting order of the screen's canvas; higher draws on top.
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;
    /// Distance of the screen's canvas from the interface camera, world units; nearer draws in front.
    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float distance) = 0;
};

} // namespace quillora::ui
