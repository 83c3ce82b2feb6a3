/*
 * Resolves a scene name to a JSON file under scenes/ and has SceneBuilder fill the scene from it;
 * Install makes this the source that Scenes reads.
 */
#include "engine/assets/SceneFiles.h"

#include <fmt/format.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

void SceneFiles::Install() {
    Scenes::SetSource(&SceneFiles::Fill);
}

void SceneFiles::Fill(Scene& scene, std::string_view name) {
    const std::string path = fmt::format("scenes/{}.json", name);
    std::shared_ptr<const ContentFile> file;
    try {
        file = ContentFile::Load(path);
    } catch (const ArgumentOutOfRangeError& error) {
        // Rethrown so that a refused path reaches callers as the same type as a missing file.
        throw ContentError(error.what());
    }
    if (file == nullptr) {
        throw ContentError(fmt::format("{}: no such scene file", path));
    }
    SceneBuilder::FillScene(scene, *file);
}

} // namespace engine
