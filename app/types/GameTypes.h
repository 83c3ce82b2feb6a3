#pragma once

namespace nookwise {

// The game's component and record types, registered by area; each area's file lists its own, so that areas grow
// without touching each other's lists. `RegisterComponentTypes` calls them in this order.
void RegisterItemTypes();
void RegisterLevelTypes();
void RegisterScreenTypes();
void RegisterFlowTypes();
void RegisterPlaceTypes();
void RegisterStageTypes();
void RegisterCityTypes();
void RegisterGalleryTypes();
void RegisterHomeTypes();
void RegisterConsoleTypes();
void RegisterKitTypes();

} // namespace nookwise
