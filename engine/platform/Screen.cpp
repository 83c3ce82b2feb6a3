/*
 * Keeps one process-wide record of the drawing surface, made with the defaults on first use, which
 * the setters correct and the getters read. The safe area is stored as given and clipped only when
 * asked for, so it follows later size changes.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = Screen::DefaultDpi;
    std::optional<PixelRect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
float Screen::Dpi() {
    return State().dpi;
}
ScreenOrientation Screen::Orientation() {
    return ScreenOrientation::Portrait;
}

PixelRect Screen::SafeArea() {
    const ScreenState& state = State();
    if (!state.safeArea) {
        return {0, 0, state.width, state.height};
    }
    const PixelRect& area = *state.safeArea;
    // On a 540x960 screen an area of (0, 40, 600, 900) becomes (0, 40, 540, 900). The far edges
    // are clamped no lower than the near ones, so neither size is negative.
    const int left = std::clamp(area.x, 0, state.width);
    const int bottom = std::clamp(area.y, 0, state.height);
    const int right = std::clamp(area.x + area.width, left, state.width);
    const int top = std::clamp(area.y + area.height, bottom, state.height);
    return {left, bottom, right - left, top - bottom};
}

void Screen::SetSafeArea(std::optional<PixelRect> area) {
    State().safeArea = area;
}

void Screen::SetSize(int width, int height) {
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi > 0.0f ? dpi : DefaultDpi;
}

} // namespace engine
