#pragma once

namespace quillora::ui {

/// Registers every component type of the interface toolkit under the name scene files use. Called once at start,
/// before any content is read.
void RegisterUiTypes();

} // namespace quillora::ui
