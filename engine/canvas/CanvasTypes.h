#pragma once

namespace engine {

/// Registers every interface component under its class name ("Canvas", "Image", "ScrollRect"...), so that scene
/// files can name them. The application calls it once at start, with its other types; calling it again does nothing.
void RegisterCanvasTypes();

} // namespace engine
