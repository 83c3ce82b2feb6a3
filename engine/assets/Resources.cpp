/*
 * Loads settings assets and templates from JSON and keeps each in a map by path, so that later
 * loads share the first result. Settings go through `LoadRecord`, which builds an object from its
 * type description, and then `CastRecord`, which turns the untyped pointer into the type the
 * caller asked for. Only complete loads are stored: after a missing or broken file, the next call
 * tries the file again.
 */
#include "engine/assets/Resources.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/assets/Template.h"
#include "engine/core/types/Types.h"

namespace engine {
namespace {

constexpr const char* TypeKey = "$type";

struct LoadedRecord {
    std::shared_ptr<void> object;
    // The type the object was really made as; the `void` pointer has lost it, and `CastRecord`
    // needs it to convert.
    const TypeDescription* type = nullptr;
};

// `std::less<>` lets the map be searched with a `string_view` without building a string.
std::map<std::string, LoadedRecord, std::less<>>& Records() {
    static std::map<std::string, LoadedRecord, std::less<>> records;
    return records;
}

std::string FileOf(std::string_view folder, std::string_view path) {
    return fmt::format("{}/{}.json", folder, path);
}

// Accepts any registered type, related to `wanted` or not; a mismatch shows later, when
// `CastRecord` gives null.
const TypeDescription& TypeNamedIn(const ContentFile& file, const TypeDescription& wanted) {
    const auto key = file.Root().find(TypeKey);
    if (key == file.Root().end()) {
        return wanted;
    }
    const TypeDescription* named = key->is_string() ? Types::Find(key->get_ref<const std::string&>()) : nullptr;
    if (named == nullptr) {
        throw ContentError(fmt::format("{}: unknown type {}", file.Where("/$type"), key->dump()));
    }
    return *named;
}

LoadedRecord ReadRecord(const ContentFile& file, const TypeDescription& wanted) {
    if (!file.Root().is_object()) {
        throw ContentError(fmt::format("{}: a settings asset is a JSON object of fields", file.Where("")));
    }
    const TypeDescription& type = TypeNamedIn(file, wanted);
    LoadedRecord loaded{type.Make(), &type};
    if (loaded.object == nullptr) {
        throw ContentError(fmt::format("{}: the type \"{}\" can't be made", file.Name(), type.Name()));
    }
    JsonReader reader{true, nullptr};
    // Only fields present in the file are read; the others keep what `Make` gave them. The null in
    // the reader means that no object references can be resolved from a settings asset.
    for (const auto& [key, value] : file.Root().items()) {
        if (key == TypeKey) {
            continue;
        }
        const std::string pointer = "/" + ContentFile::PointerStep(key);
        const FieldDescription* field = type.FindField(key);
        if (field == nullptr || field->IsReadOnly()) {
            throw ContentError(fmt::format("{}: unknown field \"{}\"", file.Where(pointer), key));
        }
        try {
            field->Read(loaded.object.get(), value, reader);
        } catch (JsonValueError& error) {
            error.Prepend(key);
            throw ContentError(fmt::format("{}: {}", file.Where(pointer), error.what()));
        }
    }
    return loaded;
}

} // namespace

std::shared_ptr<void> Resources::LoadRecord(std::string_view path, const TypeDescription& wanted) {
    auto& records = Records();
    if (auto found = records.find(path); found != records.end()) {
        return found->second.object;
    }
    std::shared_ptr<const ContentFile> file = ContentFile::Load(FileOf("resources", path));
    if (file == nullptr) {
        return nullptr;
    }
    LoadedRecord loaded = ReadRecord(*file, wanted);
    // Copied out first, because `loaded` is moved into the map on the next line.
    std::shared_ptr<void> object = loaded.object;
    records.emplace(std::string(path), std::move(loaded));
    return object;
}

void* Resources::CastRecord(std::string_view path, void* object, const TypeDescription& wanted) {
    const auto found = Records().find(path);
    // The cast starts from the stored type, not from the type of the current caller, so one shared
    // object can serve callers that ask for different bases.
    return found != Records().end() ? found->second.type->CastTo(object, wanted) : nullptr;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
    if (auto found = templates.find(path); found != templates.end()) {
        return found->second;
    }
    std::shared_ptr<const ContentFile> file = ContentFile::Load(FileOf("templates", path));
    if (file == nullptr) {
        return nullptr;
    }
    auto made = std::make_shared<const Template>(std::string(path), std::move(file));
    templates.emplace(std::string(path), made);
    return made;
}

} // namespace engine
