#pragma once

#include "engine/core/math/Color.h"

namespace engine {

/// The look of the world that no single object carries: the sky-and-ground ambient, the darkening near the floor and
/// linear fog. Colours as authored (sRGB-encoded). Main thread only; read when a frame is drawn.
class RenderSettings {
public:
    /// The ambient light from above (faces looking up) and from below (faces looking down); between, a blend.
    static Color AmbientSkyColor();
    static void SetAmbientSkyColor(const Color& color);
    static Color AmbientGroundColor();
    static void SetAmbientGroundColor(const Color& color);

    /// Ambient light fades by up to `strength` (0 to 1) towards the floor at `floorHeight`, over `fadeHeight` world
    /// units: where things meet the floor they darken.
    static float ContactFloorHeight();
    static float ContactFadeHeight();
    static float ContactStrength();
    static void SetContactShadow(float floorHeight, float fadeHeight, float strength);

    static bool Fog();
    static void SetFog(bool enabled);
    static Color FogColor();
    static void SetFogColor(const Color& color);
    /// Distances in front of the camera where fog starts and where it is full.
    static float FogStartDistance();
    static float FogEndDistance();
    static void SetFogDistances(float start, float end);

    /// Puts the values into the shaders' global values; the renderer calls it before each camera.
    static void Apply();
};

} // namespace engine
