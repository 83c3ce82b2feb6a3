#pragma once

#include "engine/assets/AssetRef.h"
#include "game/maps/home/buttons/MapButtonAnchorBase.h"
#include "game/maps/home/buttons/MapZoneButton.h"

namespace stowly::home {

/// A room's pin anchor; its pin shows the room's number.
class MapZoneButtonAnchor final : public MapButtonAnchorBase<MapZoneButton> {
public:
    /// The base's fields, "_buttonTemplate".
    static void Describe(engine::TypeBuilder<MapZoneButtonAnchor>& type);

    int Level() const { return _level; }
    /// Stores the number and shows it on a pin that exists.
    void SetLevel(int level);

protected:
    std::shared_ptr<const engine::Template> ButtonTemplate() const override { return _buttonTemplate.Load(); }
    /// The base's pin, with the number.
    void CreateButton() override;

private:
    engine::AssetRef<engine::Template> _buttonTemplate;
    int _level = 0;
};

} // namespace stowly::home
