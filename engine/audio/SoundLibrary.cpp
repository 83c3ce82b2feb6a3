#include "engine/audio/SoundLibrary.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesiser.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A name is a relative path of plain parts: nothing that climbs out of the folder or starts at the root.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == "." || part.empty()) {
            return false;
        }
    }
    return true;
}

} // namespace

SoundLibrary::SoundLibrary(std::string folder) : _folder(std::move(folder)) {}

SoundLibrary& SoundLibrary::Shared() {
    static SoundLibrary library((Assets::Root() / "sounds").string());
    return library;
}

std::shared_ptr<AudioClip> SoundLibrary::Render(const nlohmann::json& description, const std::string& name,
                                                const std::string& file) {
    if (description.is_object() && description.contains("tracks")) {
        return MusicScore::Read(description, file).Render(name);
    }
    JsonFields fields(description, file, "");
    const SoundRecipe recipe = SoundRecipe::Read(fields, false);
    fields.RejectUnknown();
    return Synthesiser::Render(recipe, name);
}

std::shared_ptr<AudioClip> SoundLibrary::Load(std::string_view name) {
    if (const auto cached = _clips.find(name); cached != _clips.end()) {
        return cached->second;
    }
    if (!IsPlainName(name)) {
        Log::Warning("The sound name \"{}\" is no plain name inside the sounds folder.", name);
        return nullptr;
    }
    const std::string base = _folder + "/" + std::string(name);
    const std::string clipName(std::filesystem::path(name).filename().string());
    std::shared_ptr<AudioClip> clip;
    std::error_code error;
    if (std::filesystem::is_regular_file(base + ".json", error)) {
        clip = Render(JsonFields::ParseFile(base + ".json"), clipName, base + ".json");
    } else if (std::filesystem::is_regular_file(base + ".wav", error)) {
        clip = WavFile::Load(base + ".wav", clipName);
    } else {
        return nullptr;
    }
    _clips.emplace(std::string(name), clip);
    return clip;
}

} // namespace engine
