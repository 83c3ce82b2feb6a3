#pragma once

#include <cstdint>

#include "engine/core/types/EnumDescription.h"
#include "toolkit/singletons/ComponentModule.h"

namespace engine {
class Camera;
}

namespace quillora {

/// What a `CameraFogModule` does to the global fog while its camera draws.
enum class FogMode : std::uint8_t { DoNotChange = 0, Enabled = 1, Disabled = 2 };
void DescribeEnum(engine::EnumBuilder<FogMode>& values);

/// Switches the global fog on or off for the drawing of one camera only: the switch is remembered just before the
/// camera draws and put back just after, so other cameras see the fog as it was.
class CameraFogModule final : public ComponentModule<engine::Camera> {
public:
    static void Describe(engine::TypeBuilder<CameraFogModule>& type);

    /// The camera whose drawing is affected; null when the module found none.
    engine::Camera* Camera() const { return MainComponent(); }
    FogMode Mode() const { return _fogMode; }
    void SetMode(FogMode mode) { _fogMode = mode; }

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void HandlePreRender(engine::Camera& camera);
    void HandlePostRender(engine::Camera& camera);

    FogMode _fogMode = FogMode::DoNotChange;
    bool _cachedFogEnabled = false;
    bool _changed = false; // whether the fog of the drawing under way is ours to put back
};

} // namespace quillora
