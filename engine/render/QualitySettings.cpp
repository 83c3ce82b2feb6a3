/*
 * Holds the quality choices in one process-wide record. Setters bring numbers into range before
 * storing them, so getters return them unchecked. Changing the vertical sync also reaches the
 * window; the other settings are just stored until read.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

constexpr int MinShadowResolution = 256;
constexpr int MaxShadowResolution = 4096;
constexpr float MinShadowDistance = 1.0f;

struct Settings {
    int antiAliasing = 0;
    bool shadows = true;
    float shadowDistance = 40.0f;
    int shadowResolution = 1024;
    int vSyncCount = 1;
};

Settings& Get() {
    static Settings settings;
    return settings;
}

} // namespace

int QualitySettings::AntiAliasing() {
    return Get().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int samples) {
    // Three samples go up to 4; zero and negative counts turn it off.
    Get().antiAliasing = samples <= 1 ? 0 : (samples < 3 ? 2 : 4);
}

bool QualitySettings::Shadows() {
    return Get().shadows;
}

void QualitySettings::SetShadows(bool enabled) {
    Get().shadows = enabled;
}

float QualitySettings::ShadowDistance() {
    return Get().shadowDistance;
}

void QualitySettings::SetShadowDistance(float distance) {
    // With the minimum as first argument, a NaN distance also ends as 1.
    Get().shadowDistance = std::max(MinShadowDistance, distance);
}

int QualitySettings::ShadowResolution() {
    return Get().shadowResolution;
}

void QualitySettings::SetShadowResolution(int pixels) {
    // Doubling from 256 keeps the result a power of two, rounded up: 1000 gives 1024, 1025 gives
    // 2048, 5000 stops at 4096.
    int resolution = MinShadowResolution;
    while (resolution < pixels && resolution < MaxShadowResolution) {
        resolution *= 2;
    }
    Get().shadowResolution = resolution;
}

int QualitySettings::VSyncCount() {
    return Get().vSyncCount;
}

void QualitySettings::SetVSyncCount(int count) {
    Get().vSyncCount = std::clamp(count, 0, 1);
    // `GetWindow` throws without a device, so until then the value is just stored.
    if (RenderDevice::IsInitialized()) {
        RenderDevice::GetWindow().SetVsync(Get().vSyncCount != 0);
    }
}

} // namespace engine
