#pragma once

namespace nookwise {

/// Registers every component and record type that scene files, settings assets and the driver name, once, before
/// any content is read. The one list of the game's types.
void RegisterComponentTypes();

} // namespace nookwise
