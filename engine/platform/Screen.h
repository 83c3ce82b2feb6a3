#pragma once

#include <optional>

#include "engine/core/math/PixelRect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface the game draws on, in pixels. The window keeps it current; without a window it keeps the size it was
/// last given (the driver sets its `--size`). Main thread only.
class Screen {
public:
    static int Width();
    static int Height();
    /// Dots per inch of the display; a phone-like 160 when the device doesn't say.
    static float Dpi();
    /// Always portrait: the game is laid out for it and the window keeps it.
    static ScreenOrientation Orientation();

    /// The part of the screen that no notch or rounded corner covers, in pixels. The whole screen unless a test or
    /// the driver set one; a set area is clipped to the screen.
    static PixelRect SafeArea();
    /// Simulates a notch or gesture bar; none goes back to the whole screen.
    static void SetSafeArea(std::optional<PixelRect> area);

    /// For the window and the driver: the drawable size in pixels (non-positive values are taken as 1).
    static void SetSize(int width, int height);
    /// For the window: the display's density; non-positive values go back to the default.
    static void SetDpi(float dpi);

    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float DefaultDpi = 160.0f;
};

} // namespace engine
