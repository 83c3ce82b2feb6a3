/*
 * Loads materials from JSON files and keeps each material's named values in the form that shaders
 * take. Load checks a file field by field, has ReadProperty turn each entry of "properties" into a
 * typed setter call, and stores the result in one process-wide library, which also holds the
 * textures that LoadTexture reads. The setters turn names into integer ids through
 * Shader::PropertyToID and write to _values. Colours are kept twice: linear in _values for
 * drawing, and as authored in _authoredColors for GetColor.
 */
#include "engine/render/Material.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/render/MaterialTextures.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Both maps hold strong references, so a material or texture once loaded stays for the whole run.
// std::less<> lets them be searched by string_view without building a string.
struct Library {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
};

// Never destroyed: textures must not be deleted after the context is gone at exit.
Library& GetLibrary() {
    static Library& library = *new Library;
    return library;
}

// Every problem in a material file ends here, so messages share one form, such as "mug.json:
// queue: takes a whole number".
[[noreturn]] void Fail(std::string_view file, std::string_view place, std::string_view what) {
    throw Error(fmt::format("{}: {}: {}", file, place, what));
}

// Colours in material files are written "#RRGGBB" or "#RRGGBBAA"; the leading mark is required here.
std::optional<Color> ParseHex(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    return Color::TryParseHex(text);
}

// Takes the path apart at each slash and requires every piece to be a plain name. For
// "props/mug.png" the pieces are [0, 5) "props" and [6, 13) "mug.png"; start then becomes 14, past
// the size of 13, and the loop ends.
bool IsSafeTexturePath(std::string_view path) {
    if (!path.ends_with(".png")) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        // find gives npos for the last piece, and min turns that into the end of the path.
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (!ShaderSource::IsPlainName(path.substr(start, end - start))) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// file and place serve only the error text. A texture enters the library after it has loaded, so a
// failed read leaves no entry and the next request tries again.
std::shared_ptr<Texture2D> LoadTexture(std::string_view path, std::string_view file, std::string_view place) {
    if (!IsSafeTexturePath(path)) {
        Fail(file, place, fmt::format("\"{}\" is not a texture path under assets", path));
    }
    Library& library = GetLibrary();
    auto it = library.textures.find(path);
    if (it == library.textures.end()) {
        auto texture = Texture2D::LoadFromFile(RenderDevice::AssetsFolder() / std::string(path));
        if (texture == nullptr) {
            Fail(file, place, fmt::format("texture \"{}\" can't be read", path));
        }
        // Set once, before the texture is shared, so every material that names this path gets the
        // same wrap mode.
        texture->SetWrap(WrapMode::Repeat);
        it = library.textures.emplace(std::string(path), std::move(texture)).first;
    }
    return it->second;
}

// The JSON type picks the setter: 0.5 becomes a float, "#FF0000" a colour, [1, 0, 0, 1] a vector,
// and other strings a texture path.
void ReadProperty(Material& material, const std::string& key, const nlohmann::json& value, std::string_view file) {
    const std::string place = "properties." + key;
    if (value.is_number()) {
        material.SetFloat(key, value.get<float>());
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        // A string that starts with "#" but does not parse as a colour falls through to
        // LoadTexture, so a mistyped colour is judged as a texture path.
        if (auto color = ParseHex(text)) {
            material.SetColor(key, *color);
        } else {
            material.SetTexture(key, LoadTexture(text, file, place));
        }
    } else if (value.is_array() && value.size() == 4 &&
               std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        material.SetVector(
            key, {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()});
    } else {
        Fail(file, place, "takes a number, a \"#RRGGBB\" colour, four numbers or a texture path");
    }
}

} // namespace

// With no material file to blame, the error names "texture" as the file and the path as the place.
std::shared_ptr<Texture2D> LoadMaterialTexture(std::string_view path) {
    return LoadTexture(path, "texture", path);
}

// Searches by address, one entry after another, so the cost grows with the number of loaded
// textures.
std::string MaterialTexturePath(const Texture& texture) {
    for (const auto& [path, loaded] : GetLibrary().textures) {
        if (loaded.get() == &texture) {
            return path;
        }
    }
    return {};
}

// Keys count up from 1 in order of creation, so they repeat between runs only while materials are
// created in the same order.
Material::Material(Shader& shader, std::string name) : _name(std::move(name)), _shader(&shader) {
    static std::uint64_t nextSortKey = 0;
    _sortKey = ++nextSortKey;
}

std::shared_ptr<Material> Material::Load(std::string_view name) {
    Library& library = GetLibrary();
    // Names in the library passed the checks below when they were first loaded, so a hit needs no
    // second check.
    if (auto it = library.materials.find(name); it != library.materials.end()) {
        return it->second;
    }
    const std::string file = std::string(name) + ".json";
    if (!ShaderSource::IsPlainName(name)) {
        Fail(file, "name", "a material name is a plain file name");
    }
    std::ifstream stream(RenderDevice::AssetsFolder() / "materials" / file);
    if (!stream) {
        Fail(file, "file", "can't be read");
    }
    std::stringstream text;
    text << stream.rdbuf();
    nlohmann::json json;
    try {
        // The last two arguments make parse throw on bad input and accept comments in the file.
        json = nlohmann::json::parse(text.str(), nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(file, fmt::format("byte {}", error.byte), "is not valid JSON");
    }
    if (!json.is_object()) {
        Fail(file, "top", "a material is an object");
    }
    // Unknown fields are refused, so a misspelt "propertes" gives an error rather than a material
    // that silently lacks its values.
    for (const auto& [key, value] : json.items()) {
        if (key != "shader" && key != "queue" && key != "properties") {
            Fail(file, key, "unknown field");
        }
    }
    if (!json.contains("shader") || !json["shader"].is_string()) {
        Fail(file, "shader", "names the shader as a string");
    }
    Shader* shader = nullptr;
    try {
        // Find reports a bad shader by throwing; the catch rethrows it as an error that names the
        // material file.
        shader = &Shader::Find(json["shader"].get<std::string>());
    } catch (const ShaderError& error) {
        Fail(file, "shader", error.what());
    }
    auto material = std::make_shared<Material>(*shader, std::string(name));
    if (json.contains("queue")) {
        if (!json["queue"].is_number_integer()) {
            Fail(file, "queue", "takes a whole number");
        }
        material->SetRenderQueue(json["queue"].get<int>());
    }
    if (json.contains("properties")) {
        if (!json["properties"].is_object()) {
            Fail(file, "properties", "is an object of names and values");
        }
        for (const auto& [key, value] : json["properties"].items()) {
            ReadProperty(*material, key, value, file);
        }
    }
    // Stored only when every field has been read, so a file that fails part way leaves no
    // half-filled material to be shared.
    library.materials.emplace(std::string(name), material);
    return material;
}

// The copy goes through the constructor and so gets a sort key of its own. Textures are shared
// with the original, not duplicated.
std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*_shader, _name);
    copy->_queue = _queue;
    // Entries are copied by id straight into _values, because the names are not at hand here and
    // SetColor would convert colours that are already linear.
    for (const auto& entry : _values.Entries()) {
        switch (entry.value.kind) {
        case ShaderValue::Kind::Float:
            copy->_values.SetFloat(entry.id, entry.value.numbers[0]);
            break;
        case ShaderValue::Kind::Vector:
            copy->_values.SetVector(entry.id, entry.value.numbers[0], entry.value.numbers[1], entry.value.numbers[2],
                                    entry.value.numbers[3]);
            break;
        case ShaderValue::Kind::Matrix: {
            float m[16];
            std::copy(entry.value.numbers.begin(), entry.value.numbers.end(), m);
            copy->_values.SetMatrix(entry.id, m);
            break;
        }
        case ShaderValue::Kind::Texture:
            copy->_values.SetTexture(entry.id, entry.value.texture);
            break;
        case ShaderValue::Kind::VectorArray:
            copy->_values.SetVectorArray(entry.id, entry.value.array);
            break;
        }
    }
    copy->_authoredColors = _authoredColors;
    return copy;
}

int Material::RenderQueue() const {
    // Zero counts as a queue of its own; only negative values, including the initial -1, defer to
    // the shader.
    return _queue >= 0 ? _queue : _shader->RenderQueue();
}

void Material::SetFloat(std::string_view name, float value) {
    _values.SetFloat(Shader::PropertyToID(name), value);
}

void Material::SetColor(std::string_view name, const Color& value) {
    const int id = Shader::PropertyToID(name);
    // The authored colour is kept because the stored vector is linear, and GetColor must return
    // what was set.
    _authoredColors[id] = value;
    const Vector4 linear = Shader::LinearColor(value);
    _values.SetVector(id, linear.x, linear.y, linear.z, linear.w);
}

void Material::SetVector(std::string_view name, const Vector4& v) {
    const int id = Shader::PropertyToID(name);
    // A raw vector replaces any colour of that name, so GetColor goes back to white instead of
    // returning a stale one.
    _authoredColors.erase(id);
    _values.SetVector(id, v.x, v.y, v.z, v.w);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    _values.SetTexture(Shader::PropertyToID(name), std::move(texture));
}

void Material::SetTextureOffset(std::string_view name, float x, float y) {
    // The offset is an ordinary vector under a derived name: "_MainTex" becomes "_MainTex_Offset",
    // with x and y in the first two numbers.
    const std::string key = std::string(name) + "_Offset";
    _values.SetVector(Shader::PropertyToID(key), x, y, 0.0f, 0.0f);
}

float Material::GetFloat(std::string_view name) const {
    const ShaderValue* value = _values.Find(Shader::PropertyToID(name));
    return value != nullptr ? value->numbers[0] : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    auto it = _authoredColors.find(Shader::PropertyToID(name));
    return it != _authoredColors.end() ? it->second : Color::White();
}

// For a name set with SetColor this gives the linear numbers, not the authored ones.
Vector4 Material::GetVector(std::string_view name) const {
    const ShaderValue* value = _values.Find(Shader::PropertyToID(name));
    return value != nullptr ? Vector4(value->numbers[0], value->numbers[1], value->numbers[2], value->numbers[3])
                            : Vector4();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderValue* value = _values.Find(Shader::PropertyToID(name));
    return value != nullptr ? value->texture : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return _values.Find(Shader::PropertyToID(name)) != nullptr;
}

} // namespace engine
