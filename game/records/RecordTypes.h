#pragma once

namespace stowly {

/// Registers the game's save and settings records under "GameSaveData" and "GameSettings": the key of the save in
/// the store and the "$type" of the settings asset. The application calls it once at start, before either is loaded;
/// calling it again does nothing.
void RegisterRecordTypes();

} // namespace stowly
