#pragma once

#include <string_view>

#include "devconsole/IDevConsoleTrigger.h"
#include "engine/core/math/Vector2.h"

namespace vantor::devconsole {

/// A round button floating on the overlay that opens the console; it can be dragged, and a toolbar switch
/// "Button" hides it. Its visibility and place survive restarts. Main thread only.
class OverlayButtonTrigger final : public IDevConsoleTrigger {
public:
    static constexpr std::string_view PositionKey = "OverlayButtonTrigger.Position";
    static constexpr std::string_view OverlayVisibleKey = "OverlayButtonTrigger.Visible";

    /// Whether the button shows while nothing is stored.
    bool VisibleByDefault() const { return _visibleByDefault; }
    /// The place while nothing is stored: an offset from `DefaultAnchor` (0..1 across the overlay).
    engine::Vector2 DefaultPosition() const { return _defaultPosition; }
    engine::Vector2 DefaultAnchor() const { return _defaultAnchor; }

    OverlayButtonTrigger& SetVisibleByDefault(bool visible);
    OverlayButtonTrigger& SetDefaultPosition(engine::Vector2 position, engine::Vector2 anchor);
    /// An offset from the overlay's centre.
    OverlayButtonTrigger& SetDefaultPosition(engine::Vector2 position);

    /// Puts the button on the overlay; it is set up once every trigger is bound.
    void BindToDevConsole(IDevConsoleDesigner& designer, IDevConsole& console) override;

private:
    bool _visibleByDefault = true;
    engine::Vector2 _defaultPosition{-100.0f, 100.0f};
    engine::Vector2 _defaultAnchor{1.0f, 0.0f};
};

} // namespace vantor::devconsole
