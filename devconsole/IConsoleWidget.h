#pragma once

namespace engine {
class RectTransform;
}

namespace vantor::devconsole {

/// Anything a console container holds. Main thread only.
class IConsoleWidget {
public:
    virtual ~IConsoleWidget() = default;

    /// The rectangle that a container places; lives as long as the widget.
    virtual engine::RectTransform& GetRectTransform() const = 0;
    /// Whether the widget's rectangle is active.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

} // namespace vantor::devconsole
