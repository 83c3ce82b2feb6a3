#pragma once

namespace engine {

/// How much the device spends on a frame. Changes apply from the next drawn frame. Main thread only.
class QualitySettings {
public:
    /// Samples per pixel of the screen's image: 0 or 1 (off), 2 or 4; other values are taken to the nearest.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    /// Whether lights may cast shadows at all.
    static bool Shadows();
    static void SetShadows(bool enabled);
    /// How far from the camera shadows reach, in world units (at least 1).
    static float ShadowDistance();
    static void SetShadowDistance(float distance);
    /// Width and height of the shadow map in pixels: 256 to 4096, a power of two.
    static int ShadowResolution();
    static void SetShadowResolution(int pixels);

    /// 0: swap as soon as a frame is drawn; 1: wait for the display's refresh. Applied to the window at once when
    /// the render device is up.
    static int VSyncCount();
    static void SetVSyncCount(int count);
};

} // namespace engine
