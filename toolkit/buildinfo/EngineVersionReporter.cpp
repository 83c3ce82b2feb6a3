/*
 * Copies the engine's version text into a string that the caller owns.
 */
#include "toolkit/buildinfo/EngineVersionReporter.h"

#include "engine/platform/Application.h"

namespace quillora {

std::string EngineVersionReporter::Version() const {
    return std::string(engine::Application::EngineVersion());
}

} // namespace quillora
