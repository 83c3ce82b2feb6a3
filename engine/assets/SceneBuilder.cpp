/*
 * Turns scene and template files into live objects in two passes. The first, `Build::Node`,
 * creates objects, sets their plain properties, attaches components and queues a `FieldJob` for
 * each component entry. The second, `ReadFields`, fills in component fields once the whole tree
 * stands, so a field may refer to an object that comes later in the file. Templates are expanded
 * in place by recursion, and the instantiating node's own settings are applied on top. Errors
 * about the content leave as `ContentError` with file, line and object path.
 */
#include "engine/assets/SceneBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentFile.h"
#include "engine/assets/ObjectPaths.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/types/ValueTraits.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int LayerCount = 32;
// A key outside this list is an error, so a misspelt key can't be silently ignored.
constexpr const char* ObjectKeys[] = {"name",  "active",     "layer",    "tag",      "position", "rotation",
                                      "scale", "components", "children", "template", "overrides"};
// An override can't rename its target or put a template on it. Here "components" changes
// components that exist, and "addComponents" attaches new ones.
constexpr const char* OverrideKeys[] = {"active", "layer",      "tag",           "position", "rotation",
                                        "scale",  "components", "addComponents", "children"};
constexpr const char* TypeKey = "type";
constexpr const char* EnabledKey = "enabled";

/// A value inside a content file, and where it is.
struct Place {
    // Not owned: the file must outlive each `Place` that points into it.
    const ContentFile* file;
    std::string pointer;
    // Looks the value up from the file's root on each call and throws when it is missing. `Member`
    // and `Item` only build the pointer and may name something absent, so check before asking for
    // the value.
    const json& Value() const { return file->Root().at(json::json_pointer(pointer)); }
    Place Member(std::string_view key) const { return {file, pointer + "/" + ContentFile::PointerStep(key)}; }
    Place Item(std::size_t index) const { return {file, fmt::format("{}/{}", pointer, index)}; }
};

[[noreturn]] void Fail(const Place& place, std::string_view objectPath, std::string_view message) {
    if (objectPath.empty()) {
        throw ContentError(fmt::format("{}: {}", place.file->Where(place.pointer), message));
    }
    throw ContentError(fmt::format("{}: {}: {}", place.file->Where(place.pointer), objectPath, message));
}

/// One component whose fields are read in the second pass.
struct FieldJob {
    Component* component;
    const ComponentType* type;
    Place entry;
    // Shared, because the paths of a template's root are made inside `Node` and would otherwise be
    // gone before the second pass.
    std::shared_ptr<ObjectPaths> paths;
    std::string objectPath;
};

class Build {
public:
    /// A new object for `node` under `parent`, or a root of `scene`; `paths` resolves the references that the node's
    /// own file writes (null: the node is a template's root, which anchors its own).
    SceneObject& Node(const Place& node, SceneObject* parent, Scene* scene, std::shared_ptr<ObjectPaths> paths,
                      const std::string& parentPath, const std::string* nameOverride = nullptr) {
        const json& value = node.Value();
        if (!value.is_object()) {
            Fail(node, parentPath, "an object must be a JSON object");
        }
        const std::string name = NameOf(node, parentPath, nameOverride);
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        // Runs before anything is created for this node, so a bad key fails without leaving an
        // object for it.
        CheckKeys(node, path, ObjectKeys);
        SceneObject* object = nullptr;
        if (auto found = value.find("template"); found != value.end()) {
            // Builds the template's whole tree first. What follows in this method then works on
            // its root, so the node's own position or tag replaces the template's.
            object = &Instance(node.Member("template"), parent, scene, parentPath, name);
        } else {
            if (value.contains("overrides")) {
                Fail(node.Member("overrides"), path, "\"overrides\" belong to an object with a \"template\"");
            }
            object = &Create(name, parent, scene);
        }
        if (paths == nullptr) {
            // Anchoring the paths at the template's own root makes its references mean the same
            // wherever it is instantiated.
            paths = std::make_shared<ObjectPaths>(*object);
        }
        Properties(node, *object, path);
        AddComponents(node.Member("components"), *object, paths, path);
        AddChildren(node.Member("children"), *object, paths, path);
        // Comes last, so that the objects it looks up by path exist by now.
        Overrides(node.Member("overrides"), *object, paths, path);
        return *object;
    }

    /// Second pass: every component's fields, in the order the components were met (a template's before the
    /// overrides of whoever instantiates it).
    void ReadFields() {
        for (const FieldJob& job : _jobs) {
            ReadFields(job);
        }
    }

    /// The tree's root is made dormant (it runs no hooks until woken).
    void SetDormant(bool dormant) { _dormant = dormant; }
    SceneObject* DormantRoot() const { return _dormantRoot; }

private:
    SceneObject& Create(const std::string& name, SceneObject* parent, Scene* scene) {
        // Only the first object of a dormant build is made this way; the later ones are created
        // below it. When the top node uses a template itself, the first object is the one made for
        // the innermost template's root.
        if (_dormant && _dormantRoot == nullptr) {
            _dormantRoot = &SceneRuntime::CreateDormant(name, parent, scene);
            return *_dormantRoot;
        }
        if (parent != nullptr) {
            return parent->CreateChild(name);
        }
        return scene->CreateObject(name);
    }

    std::string NameOf(const Place& node, const std::string& parentPath, const std::string* nameOverride) {
        if (nameOverride != nullptr) {
            return *nameOverride;
        }
        const json& value = node.Value();
        if (auto found = value.find("name"); found != value.end()) {
            if (!found->is_string() || found->get_ref<const std::string&>().empty()) {
                Fail(node.Member("name"), parentPath, "\"name\" must be a non-empty string");
            }
            return found->get<std::string>();
        }
        if (auto found = value.find("template"); found != value.end() && found->is_string()) {
            const std::string& templatePath = found->get_ref<const std::string&>();
            // "furniture/Shelf" gives "Shelf". Without a slash `rfind` returns `npos`, and adding
            // 1 wraps to 0, so the whole path is the name.
            return templatePath.substr(templatePath.rfind('/') + 1);
        }
        Fail(node, parentPath, "an object needs a \"name\"");
    }

    SceneObject& Instance(const Place& reference, SceneObject* parent, Scene* scene, const std::string& parentPath,
                          const std::string& name) {
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        const json& value = reference.Value();
        if (!value.is_string()) {
            Fail(reference, path, "\"template\" must be a template path");
        }
        const std::string& templatePath = value.get_ref<const std::string&>();
        std::shared_ptr<const Template> found;
        try {
            found = Resources::LoadTemplate(templatePath);
        } catch (const ArgumentOutOfRangeError& error) {
            // A path that is absolute or contains ".." ends up here and is reported at the place
            // that wrote it.
            Fail(reference, path, error.what());
        }
        if (found == nullptr) {
            Fail(reference, path, fmt::format("no template \"{}\"", templatePath));
        }
        // `_templates` is the chain of templates being expanded now, not all that were used, so
        // siblings may share a template. If A holds B and B holds A, the second A is found in the
        // chain and the recursion stops.
        if (std::find(_templates.begin(), _templates.end(), templatePath) != _templates.end()) {
            Fail(reference, path, fmt::format("template \"{}\" instantiates itself", templatePath));
        }
        _templates.push_back(templatePath);
        // The queued jobs point into this file with plain pointers, so the build keeps a share of
        // it until the second pass is over.
        _files.push_back(found->FilePointer());
        // The empty pointer is the file's root. Null paths mark the node as a template's root, and
        // the name passed along takes precedence over the "name" written in the template.
        SceneObject& object = Node(Place{&found->File(), ""}, parent, scene, nullptr, parentPath, &name);
        _templates.pop_back();
        return object;
    }

    template <std::size_t N>
    void CheckKeys(const Place& node, const std::string& path, const char* const (&allowed)[N]) {
        for (const auto& [key, item] : node.Value().items()) {
            const auto* end = allowed + N;
            if (std::find_if(allowed, end, [&key](const char* name) { return key == name; }) == end) {
                Fail(node.Member(key), path, fmt::format("unknown key \"{}\"", key));
            }
        }
    }

    template <class V>
    V Read(const Place& place, const std::string& path, std::string_view key) {
        V value{};
        // No references can be resolved here: this reader serves plain values such as flags,
        // numbers and vectors.
        JsonReader reader{true, nullptr};
        try {
            ValueTraits<V>::Read(place.Value(), value, reader);
        } catch (const JsonValueError& error) {
            Fail(place, path, fmt::format("{}: {}", key, error.what()));
        }
        return value;
    }

    /// A layer by its name ("Furniture") or its index.
    int ReadLayer(const Place& place, const std::string& path) {
        const json& value = place.Value();
        if (value.is_string()) {
            // A negative result means that the name is unknown; it must not reach `SetLayer`.
            const int layer = Layers::NameToLayer(value.get<std::string>());
            if (layer < 0) {
                Fail(place, path, fmt::format("layer: no layer is named \"{}\"", value.get<std::string>()));
            }
            return layer;
        }
        const int layer = Read<int>(place, path, "layer");
        if (layer < 0 || layer >= LayerCount) {
            Fail(place, path, fmt::format("layer: {} is outside 0 to {}", layer, LayerCount - 1));
        }
        return layer;
    }

    // Touches only what the node mentions. That lets one method serve new objects and overrides
    // alike: an override with just a "position" leaves the template's rotation and scale as they
    // were.
    void Properties(const Place& node, SceneObject& object, const std::string& path) {
        const json& value = node.Value();
        if (value.contains("active")) {
            object.SetActive(Read<bool>(node.Member("active"), path, "active"));
        }
        if (value.contains("layer")) {
            object.SetLayer(ReadLayer(node.Member("layer"), path));
        }
        if (value.contains("tag")) {
            object.SetTag(Read<std::string>(node.Member("tag"), path, "tag"));
        }
        Transform& transform = object.GetTransform();
        if (value.contains("position")) {
            transform.SetLocalPosition(Read<Vector3>(node.Member("position"), path, "position"));
        }
        if (value.contains("rotation")) {
            transform.SetLocalRotation(Read<Quaternion>(node.Member("rotation"), path, "rotation"));
        }
        if (auto found = value.find("scale"); found != value.end()) {
            // A single number scales all axes: 2 becomes (2, 2, 2).
            if (found->is_number()) {
                const float uniform = Read<float>(node.Member("scale"), path, "scale");
                transform.SetLocalScale({uniform, uniform, uniform});
            } else {
                transform.SetLocalScale(Read<Vector3>(node.Member("scale"), path, "scale"));
            }
        }
    }

    // Checks the shape of an entry for both adding and changing components, so the second pass can
    // rely on an object with a known type.
    const ComponentType& TypeOfEntry(const Place& entry, const std::string& path) {
        const json& value = entry.Value();
        if (!value.is_object()) {
            Fail(entry, path, "a component must be a JSON object with a \"type\"");
        }
        const auto type = value.find(TypeKey);
        if (type == value.end() || !type->is_string()) {
            Fail(entry, path, "a component needs a \"type\" name");
        }
        const ComponentType* found = ComponentType::Find(type->get_ref<const std::string&>());
        if (found == nullptr) {
            Fail(entry.Member(TypeKey), path, fmt::format("unknown component type \"{}\"", type->get<std::string>()));
        }
        return *found;
    }

    void AddComponents(const Place& list, SceneObject& object, const std::shared_ptr<ObjectPaths>& paths,
                       const std::string& path) {
        const json* value = Optional(list);
        if (value == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const Place entry = list.Item(i);
            const ComponentType& type = TypeOfEntry(entry, path);
            std::unique_ptr<Component> made = type.Create();
            if (made == nullptr) {
                Fail(entry.Member(TypeKey), path, fmt::format("component type \"{}\" is abstract", type.Name()));
            }
            // Attached in the first pass although its fields are still unread, so that references
            // from other components can already find it.
            Component& component = SceneRuntime::Attach(object, std::move(made), &type);
            _jobs.push_back({&component, &type, entry, paths, path});
        }
    }

    void AddChildren(const Place& list, SceneObject& object, const std::shared_ptr<ObjectPaths>& paths,
                     const std::string& path) {
        const json* value = Optional(list);
        if (value == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            // No scene is needed, since `Create` uses it only without a parent. Children share
            // `paths`, because they are written in the same file and their references start from
            // the same anchor.
            Node(list.Item(i), &object, nullptr, paths, path);
        }
    }

    /// "overrides": {"Board/Peg": {...}}: changes to objects and components that a template brought.
    void Overrides(const Place& overrides, SceneObject& instance, const std::shared_ptr<ObjectPaths>& paths,
                   const std::string& path) {
        // A missing "overrides" and an explicit null both mean none. `all` is a copy, which is why
        // the queued entries are addressed through `place`, in the file itself, and not through
        // `change`.
        const json& all = overrides.file->Root().value(json::json_pointer(overrides.pointer), json());
        if (all.is_null()) {
            return;
        }
        if (!all.is_object()) {
            Fail(overrides, path, "\"overrides\" must be an object keyed by object paths");
        }
        // The JSON library keeps keys sorted, so the overrides run in that order and not as
        // written; "Board" comes before "Board/Peg".
        for (const auto& [targetPath, change] : all.items()) {
            // The target path is one key and so one pointer step: "Board/Peg" is addressed as
            // "/overrides/Board~1Peg".
            const Place place = overrides.Member(targetPath);
            SceneObject* target = targetPath.empty() || targetPath == "." ? &instance : instance.Find(targetPath);
            if (target == nullptr) {
                Fail(place, path, fmt::format("no object \"{}\" in the template", targetPath));
            }
            if (!change.is_object()) {
                Fail(place, path, "an override must be a JSON object");
            }
            const std::string targetName = target == &instance ? path : path + "/" + targetPath;
            CheckKeys(place, targetName, OverrideKeys);
            Properties(place, *target, targetName);
            // `paths` belongs to the file that writes the override, so its references start from
            // that file's anchor and not from the template's root.
            ChangeComponents(place.Member("components"), *target, paths, targetName);
            AddComponents(place.Member("addComponents"), *target, paths, targetName);
            AddChildren(place.Member("children"), *target, paths, targetName);
        }
    }

    void ChangeComponents(const Place& list, SceneObject& object, const std::shared_ptr<ObjectPaths>& paths,
                          const std::string& path) {
        const json* value = Optional(list);
        if (value == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < value->size(); ++i) {
            const Place entry = list.Item(i);
            const ComponentType& type = TypeOfEntry(entry, path);
            Component* found = nullptr;
            for (const auto& component : object.Components()) {
                // Only the exact type matches, not a derived one, and the first match is taken
                // when an object has several of it.
                if (component->Type() == &type) {
                    found = component.get();
                    break;
                }
            }
            if (found == nullptr) {
                Fail(entry.Member(TypeKey), path, fmt::format("no component \"{}\" to override", type.Name()));
            }
            // Queued after the template's own job for this component, and it sets only the fields
            // it names. If the template writes a=1 and b=2 and the override b=3, the component
            // ends with a=1 and b=3.
            _jobs.push_back({found, &type, entry, paths, path});
        }
    }

    // Gives null for an absent list. A present value that isn't an array, null included, is an
    // error. The result points into the file's tree and lives as long as the file.
    const json* Optional(const Place& list) {
        const json::json_pointer pointer(list.pointer);
        if (!list.file->Root().contains(pointer)) {
            return nullptr;
        }
        const json& value = list.Value();
        if (!value.is_array()) {
            Fail(list, "", "expected an array");
        }
        return &value;
    }

    void ReadFields(const FieldJob& job) {
        const TypeDescription& description = job.type->Description();
        void* data = job.type->Data(*job.component);
        // Here the reader does get paths, so fields can refer to objects and components. By now
        // the whole tree exists.
        JsonReader reader{true, job.paths.get()};
        // Keys come in sorted order, not in the order of the file, so no field may depend on
        // another having been read before it.
        for (const auto& [key, value] : job.entry.Value().items()) {
            const Place place = job.entry.Member(key);
            if (key == TypeKey) {
                continue;
            }
            // Handled apart from the described fields, since it goes through the component's own
            // setter.
            if (key == EnabledKey) {
                job.component->SetEnabled(Read<bool>(place, job.objectPath, job.type->Name() + ".enabled"));
                continue;
            }
            const FieldDescription* field = description.FindField(key);
            if (field == nullptr || field->IsReadOnly()) {
                Fail(place, job.objectPath, fmt::format("{}: unknown field \"{}\"", job.type->Name(), key));
            }
            try {
                field->Read(data, value, reader);
            } catch (JsonValueError& error) {
                // Adds the key, so that the message names the field in which the value failed.
                error.Prepend(key);
                Fail(place, job.objectPath, fmt::format("{}.{}", job.type->Name(), error.what()));
            }
        }
    }

    // The order matters: when two jobs write the same field, the later one wins.
    std::vector<FieldJob> _jobs;
    std::vector<std::string> _templates;
    std::vector<std::shared_ptr<const ContentFile>> _files;
    bool _dormant = false;
    SceneObject* _dormantRoot = nullptr;
};

} // namespace

void SceneBuilder::FillScene(Scene& scene, const ContentFile& file) {
    const Place top{&file, ""};
    const json& root = file.Root();
    if (!root.is_object() || !root.contains("objects") || !root.at("objects").is_array()) {
        Fail(top, "", "a scene file is an object with an \"objects\" array");
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "objects") {
            Fail(top.Member(key), "", fmt::format("unknown key \"{}\"", key));
        }
    }
    auto paths = std::make_shared<ObjectPaths>();
    Build build;
    const Place objects = top.Member("objects");
    for (std::size_t i = 0; i < root.at("objects").size(); ++i) {
        // The root is added only after its tree is built. That is early enough, because no path is
        // resolved before `ReadFields` below, when all roots are known.
        paths->AddRoot(build.Node(objects.Item(i), nullptr, &scene, paths, ""));
    }
    build.ReadFields();
}

SceneObject& SceneBuilder::BuildTemplate(const std::shared_ptr<const ContentFile>& file, SceneObject* parent) {
    Build build;
    build.SetDormant(true);
    // Without a parent the new object becomes a root of the active scene.
    Scene* scene = parent != nullptr ? parent->GetScene() : &Scenes::Active();
    try {
        build.Node(Place{file.get(), ""}, parent, scene, nullptr, "");
        build.ReadFields();
    } catch (...) {
        // Null when the build failed before its first object was made, for instance on an unknown
        // key. Otherwise destroying the root takes the half-built tree with it, and the caller
        // sees only the exception.
        if (build.DormantRoot() != nullptr) {
            SceneObject::DestroyImmediate(*build.DormantRoot());
        }
        throw;
    }
    // Woken only after the second pass, so the hooks find the component fields already filled and
    // the references resolved.
    SceneRuntime::Wake(*build.DormantRoot());
    return *build.DormantRoot();
}

} // namespace engine
