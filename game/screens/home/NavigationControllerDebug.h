#pragma once

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}
namespace stowly {
class NavigationController;
}

namespace stowly::home {

class HomeMap;

/// A development aid on a full-screen surface: while the control key is held, a click sends the player to the
/// point of the house under it.
class NavigationControllerDebug final : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float RayDistance = 100.0f;
    static constexpr const char* ControlKey = "ctrl";

    /// Has no stored fields.
    static void Describe(engine::TypeBuilder<NavigationControllerDebug>& type);

    void Initialize(HomeMap& map, NavigationController* navigationController);
    void HandlePointerClick(engine::PointerEventData& data) override;

private:
    engine::Ref<HomeMap> _map;
    engine::Ref<NavigationController> _navigationController;
};

} // namespace stowly::home
