#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {

/// Beside a gift view's camera: the gift is drawn without the scene's fog, which is switched off just before the
/// camera draws and restored just after.
class UI3DGiftViewCamera final : public engine::Component {
public:
    /// Stored under "_isFogEnabled" (the switch as last found).
    static void Describe(engine::TypeBuilder<UI3DGiftViewCamera>& type);

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    engine::Ref<engine::Camera> _camera;
    bool _isFogEnabled = false;
};

} // namespace stowly
