/*
 * Builds an asset of maps, actions and bindings from JSON text and finds or switches them
 * afterwards. Load reads the file and hands its text to FromJson, which descends through ReadMap,
 * ReadAction and ReadBinding. A Place goes down with them, so a failure can name the origin and
 * the spot in the document. Exceptions about duplicate names, unknown controls and unknown
 * interactions are caught where that spot is known and thrown again with it.
 */
#include "engine/input/InputActionAsset.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <strings.h>

#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Tells where in the asset a reader stands, for error messages ("Touch.actions[2].bindings[0]").
struct Place {
    // Borrowed from the caller, so a Place must not outlive the text that origin points to; the
    // path is its own copy.
    std::string_view origin;
    std::string path;

    // The empty root path adds no leading dot: Child("maps").Item(1) gives "maps[1]", and
    // Child("name") on that gives "maps[1].name".
    Place Child(std::string_view key) const {
        return {origin, path.empty() ? std::string(key) : path + "." + std::string(key)};
    }
    Place Item(std::size_t index) const { return {origin, path + "[" + std::to_string(index) + "]"}; }

    // As it never returns, TypeOf and ReadAction can end in a call to it without a return value.
    [[noreturn]] void Fail(const std::string& message) const {
        throw Error(std::string(origin) + (path.empty() ? "" : " at " + path) + ": " + message);
    }
};

// Rejecting unknown keys makes a misspelt optional field an error: "binding" for "bindings" would
// otherwise pass as an action without bindings.
void CheckFields(const Json& object, const Place& place, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) {
        place.Fail("an object was expected");
    }
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            place.Fail("unknown field '" + key + "'");
        }
    }
}

// A missing optional field and one holding an empty text give the same result, so callers cannot
// tell them apart.
std::string Text(const Json& object, std::string_view key, const Place& place, bool required) {
    const auto found = object.find(key);
    if (found == object.end()) {
        if (required) {
            place.Fail("the field '" + std::string(key) + "' is missing");
        }
        return {};
    }
    if (!found->is_string()) {
        place.Child(key).Fail("a text was expected");
    }
    return found->get<std::string>();
}

const Json& List(const Json& object, std::string_view key, const Place& place) {
    static const Json empty = Json::array();
    const auto found = object.find(key);
    if (found == object.end()) {
        return empty;
    }
    if (!found->is_array()) {
        place.Child(key).Fail("a list was expected");
    }
    return *found;
}

InputActionType TypeOf(const std::string& name, const Place& place) {
    if (name == "Button") {
        return InputActionType::Button;
    }
    if (name == "Value") {
        return InputActionType::Value;
    }
    if (name == "PassThrough") {
        return InputActionType::PassThrough;
    }
    place.Fail("unknown action type '" + name + "' (Button, Value or PassThrough)");
}

InputBinding ReadBinding(const Json& json, const Place& place, const std::string& actionInteractions) {
    CheckFields(json, place, {"path", "modifier", "interactions"});
    InputBinding binding;
    binding.path = Text(json, "path", place, true);
    binding.modifier = Text(json, "modifier", place, false);
    binding.interactions = Text(json, "interactions", place, false);
    // The binding's own interactions win over the action's. As empty counts as not given, a
    // binding cannot opt out of an action-level "Press" by writing an empty text.
    if (binding.interactions.empty()) {
        binding.interactions = actionInteractions;
    }
    return binding;
}

std::unique_ptr<InputAction> ReadAction(const Json& json, const Place& place) {
    CheckFields(json, place, {"name", "type", "expectedControlType", "interactions", "initialStateCheck", "bindings"});
    const std::string name = Text(json, "name", place, true);
    const InputActionType type = TypeOf(Text(json, "type", place, true), place.Child("type"));
    const std::string interactions = Text(json, "interactions", place, false);
    // The default follows the type: true for Value, false for Button and PassThrough. A field in
    // the JSON overrides it, but it must be a real boolean; 1 or "true" fails.
    bool initialStateCheck = type == InputActionType::Value;
    if (const auto found = json.find("initialStateCheck"); found != json.end()) {
        if (!found->is_boolean()) {
            place.Child("initialStateCheck").Fail("true or false was expected");
        }
        initialStateCheck = found->get<bool>();
    }
    std::vector<InputBinding> bindings;
    const Json& list = List(json, "bindings", place);
    for (std::size_t i = 0; i < list.size(); ++i) {
        bindings.push_back(ReadBinding(list[i], place.Child("bindings").Item(i), interactions));
    }
    try {
        return std::make_unique<InputAction>(name, type, std::move(bindings),
                                             Text(json, "expectedControlType", place, false), initialStateCheck);
    } catch (const ArgumentOutOfRangeError& error) {
        // The place is that of the action, not of the binding; the constructor's message names the
        // offending path or interaction.
        place.Fail(error.what());
    }
}

std::unique_ptr<InputActionMap> ReadMap(const Json& json, const Place& place) {
    CheckFields(json, place, {"name", "actions"});
    auto map = std::make_unique<InputActionMap>(Text(json, "name", place, true));
    const Json& actions = List(json, "actions", place);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const Place at = place.Child("actions").Item(i);
        try {
            map->AddAction(ReadAction(actions[i], at));
        } catch (const InvalidOperationError& error) {
            // AddAction refuses a second action of the same name, and the error points at the
            // later one, for example "maps[0].actions[2]".
            at.Fail(error.what());
        }
    }
    return map;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because strncasecmp needs a length and views need not end in a
    // zero; it also keeps "Touch" from matching "Touchpad".
    return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, std::string_view origin) {
    const Place root{origin, {}};
    Json json;
    try {
        // The arguments after the text mean no callback, exceptions on bad syntax, and comments
        // skipped like white space.
        json = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        root.Fail(error.what());
    }
    CheckFields(json, root, {"name", "maps"});
    // Optional here because Load fills in the file's name; an asset made straight from text may
    // stay unnamed.
    auto asset = std::make_unique<InputActionAsset>(Text(json, "name", root, false));
    const Json& maps = List(json, "maps", root);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const Place at = root.Child("maps").Item(i);
        try {
            asset->AddActionMap(ReadMap(maps[i], at));
        } catch (const InvalidOperationError& error) {
            at.Fail(error.what());
        }
    }
    return asset;
}

std::unique_ptr<InputActionAsset> InputActionAsset::Load(const std::filesystem::path& assetsFolder,
                                                         std::string_view name) {
    // Checked before the name becomes part of a path: "Gameplay" leads to input/Gameplay.json
    // under the assets folder.
    if (!DataFolder::IsPlainName(name)) {
        throw Error("'" + std::string(name) + "' is no input asset name.");
    }
    const std::filesystem::path file = assetsFolder / "input" / (std::string(name) + ".json");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("The input asset " + file.string() + " cannot be read.");
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // The temporary string passed as origin lives until this statement ends, which covers every
    // Place made during the call.
    auto asset = FromJson(text, file.string());
    if (asset->_name.empty()) {
        asset->_name = std::string(name);
    }
    return asset;
}

InputActionAsset::InputActionAsset(std::string name) : _name(std::move(name)) {}

InputActionMap& InputActionAsset::AddActionMap(std::unique_ptr<InputActionMap> map) {
    if (map == nullptr) {
        throw ArgumentNullError("map");
    }
    // Checked before the map is stored, so a refused map leaves the asset as it was and is
    // destroyed with the parameter.
    if (FindActionMap(map->Name()) != nullptr) {
        throw InvalidOperationError("The input asset already has a map '" + map->Name() + "'.");
    }
    _maps.push_back(std::move(map));
    // The reference stays valid when more maps are added, since the vector moves the owning
    // pointers and not the maps.
    return *_maps.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : _maps) {
        if (SameNameIgnoringCase(map->Name(), name)) {
            return map.get();
        }
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    // Splits at the first slash: "Touch/OpenConsole" looks for OpenConsole in the map Touch only,
    // and an unknown map gives null without trying the others. A bare name takes the first match
    // in the order the maps were added.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindActionMap(name.substr(0, slash));
        return map != nullptr ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : _maps) {
        if (InputAction* action = map->FindAction(name)) {
            return action;
        }
    }
    return nullptr;
}

void InputActionAsset::Enable() {
    for (const auto& map : _maps) {
        map->Enable();
    }
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) {
        // Canceled handlers of one map run while the maps after it are still enabled.
        map->Disable();
    }
}

bool InputActionAsset::IsEnabled() const {
    if (_maps.empty()) {
        return false;
    }
    for (const auto& map : _maps) {
        // One map that is off makes the whole asset count as off, and a map without actions counts
        // as off too.
        if (!map->IsEnabled()) {
            return false;
        }
    }
    return true;
}

} // namespace engine
