/*
 * Holds one process-wide set of look values and hands it to the shaders. Setters only change the
 * stored struct; the shaders see nothing until Apply copies every value into their global vectors,
 * so a change shows from the next Apply on. There is no locking, so all access belongs on one
 * thread.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Shader.h"

namespace engine {
namespace {

struct Settings {
    Color ambientSky{0.72f, 0.78f, 0.88f, 1.0f};    // cool sky
    Color ambientGround{0.56f, 0.52f, 0.52f, 1.0f}; // a dimmer, slightly warm bounce
    // With these defaults the darkening spans heights 0 to 0.35 and takes away at most 35% of the
    // ambient light.
    float contactFloor = 0.0f;
    float contactFade = 0.35f;
    float contactStrength = 0.35f;
    bool fog = false;
    Color fogColor{0.57f, 0.86f, 0.84f, 1.0f};
    // Fog grows linearly between the two distances: with 30 and 80, a point 55 units away is half
    // fogged.
    float fogStart = 30.0f;
    float fogEnd = 80.0f;
};

Settings& Get() {
    static Settings settings;
    return settings;
}

} // namespace

Color RenderSettings::AmbientSkyColor() {
    return Get().ambientSky;
}
void RenderSettings::SetAmbientSkyColor(const Color& color) {
    Get().ambientSky = color;
}
Color RenderSettings::AmbientGroundColor() {
    return Get().ambientGround;
}
void RenderSettings::SetAmbientGroundColor(const Color& color) {
    Get().ambientGround = color;
}
float RenderSettings::ContactFloorHeight() {
    return Get().contactFloor;
}
float RenderSettings::ContactFadeHeight() {
    return Get().contactFade;
}
float RenderSettings::ContactStrength() {
    return Get().contactStrength;
}
// Stores the values as given, without clamping; keeping `strength` within 0 to 1 is up to the
// caller.
void RenderSettings::SetContactShadow(float floorHeight, float fadeHeight, float strength) {
    Get().contactFloor = floorHeight;
    Get().contactFade = fadeHeight;
    Get().contactStrength = strength;
}
bool RenderSettings::Fog() {
    return Get().fog;
}
void RenderSettings::SetFog(bool enabled) {
    Get().fog = enabled;
}
Color RenderSettings::FogColor() {
    return Get().fogColor;
}
void RenderSettings::SetFogColor(const Color& color) {
    Get().fogColor = color;
}
float RenderSettings::FogStartDistance() {
    return Get().fogStart;
}
float RenderSettings::FogEndDistance() {
    return Get().fogEnd;
}
void RenderSettings::SetFogDistances(float start, float end) {
    Get().fogStart = start;
    Get().fogEnd = end;
}

// Property ids are looked up on the first call and kept. Colours are converted from their authored
// encoding to linear here, so the getters still return what was set.
void RenderSettings::Apply() {
    static const int sky = Shader::PropertyToID("_AmbientSky");
    static const int ground = Shader::PropertyToID("_AmbientGround");
    static const int contact = Shader::PropertyToID("_ContactParams");
    static const int fogColor = Shader::PropertyToID("_FogColor");
    static const int fogParams = Shader::PropertyToID("_FogParams");
    const Settings& s = Get();
    Shader::SetGlobalVector(sky, Shader::LinearColor(s.ambientSky));
    Shader::SetGlobalVector(ground, Shader::LinearColor(s.ambientGround));
    Shader::SetGlobalVector(contact, {s.contactFloor, s.contactFade, s.contactStrength, 0.0f});
    Shader::SetGlobalVector(fogColor, Shader::LinearColor(s.fogColor));
    // The third component is the fog switch: the defaults give (30, 80, 0, 0). Distances and
    // colour are sent even while fog is off.
    Shader::SetGlobalVector(fogParams, {s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f, 0.0f});
}

} // namespace engine
