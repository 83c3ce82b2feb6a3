/*
 * Turns the JSON of an animator controller into parameters and layers whose cross-references are
 * plain indices, and looks states and parameters up by name hash. `FromJson` reads the parameters
 * first, then each layer through one `ControllerReader`, which reads a layer's states before the
 * transitions that point at them. Each JSON object gets its own `AssetJson`, closed with
 * `RejectUnknown` once its known fields have been asked for. A mismatch throws, so a controller
 * comes out complete or not at all.
 */
#include "engine/animation/AnimatorController.h"

#include <array>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/animation/AssetJson.h"

namespace engine {

namespace {

struct ParameterTypeName {
    std::string_view text;
    AnimatorParameterType type;
};

// Matched by exact, case-sensitive text. A new parameter type needs a row here, and a branch in
// `ReadParameters` if it takes a default.
constexpr std::array ParameterTypeNames{
    ParameterTypeName{"float", AnimatorParameterType::Float},
    ParameterTypeName{"int", AnimatorParameterType::Int},
    ParameterTypeName{"bool", AnimatorParameterType::Bool},
    ParameterTypeName{"trigger", AnimatorParameterType::Trigger},
};

struct ConditionModeName {
    std::string_view text;
    AnimatorConditionMode mode;
};

constexpr std::array ConditionModeNames{
    ConditionModeName{"if", AnimatorConditionMode::If},
    ConditionModeName{"ifNot", AnimatorConditionMode::IfNot},
    ConditionModeName{"greater", AnimatorConditionMode::Greater},
    ConditionModeName{"less", AnimatorConditionMode::Less},
    ConditionModeName{"equals", AnimatorConditionMode::Equals},
    ConditionModeName{"notEqual", AnimatorConditionMode::NotEqual},
};

/// The last segment of a clip path: the name a state takes when it names none.
std::string BaseName(std::string_view path) {
    // In "GiftBox/Idle" the last slash is at 7, so `substr(8)` gives "Idle". A path without a
    // slash is returned whole, and an empty path gives an empty name, which `ReadState` refuses.
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Equality is offered for ints alone: "equals" on a float or a bool gives false here, which
// `ReadCondition` turns into an error.
bool ModeFitsType(AnimatorConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}

/// Reads one controller file; keeps the file name and the loaders for the nested readers.
class ControllerReader {
public:
    ControllerReader(const std::string& file, const AnimatorController::ClipLoader& loadClip,
                     const AnimatorController::BehaviourCheck& behaviourExists)
        : _file(file), _loadClip(loadClip), _behaviourExists(behaviourExists) {}

    // A parameter's position in the result is the index that `AnimatorCondition::parameter`
    // stores, so the file's order is kept. An absent list gives an empty result.
    std::vector<AnimatorParameter> ReadParameters(AssetJson& fields) {
        std::vector<AnimatorParameter> parameters;
        const nlohmann::json* list = fields.Array("parameters");
        for (std::size_t i = 0; list != nullptr && i < list->size(); ++i) {
            AssetJson entry((*list)[i], _file, fmt::format("{}/{}", fields.Place("parameters"), i));
            AnimatorParameter parameter;
            parameter.name = entry.RequiredString("name");
            parameter.nameHash = HashAnimatorName(parameter.name);
            parameter.type = ReadParameterType(entry);
            // A trigger has no branch, so a "default" on one stays unread and `RejectUnknown`
            // reports it as an unknown field.
            if (parameter.type == AnimatorParameterType::Float) {
                parameter.defaultFloat = entry.Number("default", 0.0f);
            } else if (parameter.type == AnimatorParameterType::Int) {
                parameter.defaultInt = entry.Integer("default", 0);
            } else if (parameter.type == AnimatorParameterType::Bool) {
                parameter.defaultBool = entry.Boolean("default", false);
            }
            entry.RejectUnknown();
            // Runs before the push, so the new parameter can't match itself. Unique names are what
            // lets a condition refer to a parameter by name.
            for (const AnimatorParameter& other : parameters) {
                if (other.name == parameter.name) {
                    entry.Fail("name", fmt::format("a second parameter \"{}\".", parameter.name));
                }
            }
            parameters.push_back(std::move(parameter));
        }
        return parameters;
    }

    AnimatorLayer ReadLayer(const nlohmann::json& node, const std::string& place,
                            const std::vector<AnimatorParameter>& parameters) {
        // Kept as a pointer for `ReadCondition`, so the caller's vector must stay alive and in
        // place while the layer is read.
        _parameters = &parameters;
        AssetJson fields(node, _file, place);
        AnimatorLayer layer;
        // Must come before the states: `ReadState` hashes the layer's name into each
        // `fullPathHash`.
        layer.name = fields.RequiredString("name");
        layer.defaultWeight = fields.Number("weight", 1.0f);
        const nlohmann::json* states = fields.Array("states");
        // `Fail` doesn't return, so the loop below may dereference `states`.
        if (states == nullptr || states->empty()) {
            fields.Fail("states", "a layer needs at least one state.");
        }
        for (std::size_t i = 0; i < states->size(); ++i) {
            ReadState(layer, (*states)[i], fmt::format("{}/{}", fields.Place("states"), i));
        }
        // `StateIndex` treats its key as required, so the field's presence is tested first;
        // without it `defaultState` stays 0, the first state listed. The states must be complete
        // by now, because the lookup searches `layer.states`.
        if (node.contains("defaultState")) {
            layer.defaultState = StateIndex(layer, fields, "defaultState");
        }
        const nlohmann::json* transitions = fields.Array("transitions");
        for (std::size_t i = 0; transitions != nullptr && i < transitions->size(); ++i) {
            layer.transitions.push_back(
                ReadTransition(layer, (*transitions)[i], fmt::format("{}/{}", fields.Place("transitions"), i)));
        }
        fields.RejectUnknown();
        return layer;
    }

private:
    AnimatorParameterType ReadParameterType(AssetJson& entry) {
        const std::string text = entry.RequiredString("type");
        for (const ParameterTypeName& name : ParameterTypeNames) {
            if (name.text == text) {
                return name.type;
            }
        }
        // Reached when no row matched. `Fail` is `[[noreturn]]`, so no value has to follow.
        entry.Fail("type", fmt::format("unknown parameter type \"{}\".", text));
    }

    void ReadState(AnimatorLayer& layer, const nlohmann::json& node, const std::string& place) {
        AssetJson fields(node, _file, place);
        AnimatorState state;
        const std::string clipPath = fields.String("clip", "");
        // The clip's base name is just the fallback: {"clip": "GiftBox/Open"} becomes "Open",
        // while an explicit "name" wins. Two states that play the same clip therefore need at
        // least one explicit name, or the duplicate test below throws.
        state.name = fields.String("name", BaseName(clipPath));
        if (state.name.empty()) {
            fields.Fail("name", "a state without a clip needs a name.");
        }
        for (const AnimatorState& other : layer.states) {
            if (other.name == state.name) {
                fields.Fail("name", fmt::format("a second state \"{}\".", state.name));
            }
        }
        state.nameHash = HashAnimatorName(state.name);
        // For state "Idle" in layer "Base Layer" the hashed text is "Base Layer.Idle", the long
        // form that `FindState` also accepts.
        state.fullPathHash = HashAnimatorName(layer.name + "." + state.name);
        state.speed = fields.Number("speed", 1.0f);
        // A state without a clip keeps a null pointer, and the loader isn't called for it.
        if (!clipPath.empty()) {
            state.clip = _loadClip(clipPath);
        }
        const nlohmann::json* behaviours = fields.Array("behaviours");
        for (std::size_t i = 0; behaviours != nullptr && i < behaviours->size(); ++i) {
            const nlohmann::json& type = (*behaviours)[i];
            const std::string typePlace = fmt::format("{}/{}", fields.Place("behaviours"), i);
            // The string test must come first: `get<std::string>()` on another JSON type throws
            // the library's own exception, without the file and place. The place is built by hand
            // because a list element has an index and no key.
            if (!type.is_string() || !_behaviourExists(type.get<std::string>())) {
                AssetJson::Throw(_file, typePlace, "expected the name of a registered state behaviour.");
            }
            state.behaviours.push_back(type.get<std::string>());
        }
        fields.RejectUnknown();
        layer.states.push_back(std::move(state));
    }

    int StateIndex(const AnimatorLayer& layer, AssetJson& fields, std::string_view key) {
        const std::string name = fields.RequiredString(key);
        // The lookup goes by hash and covers both name forms, so "from" may say "Idle" or "Base
        // Layer.Idle".
        const int index = layer.FindState(HashAnimatorName(name));
        if (index < 0) {
            fields.Fail(key, fmt::format("no state \"{}\" in layer \"{}\".", name, layer.name));
        }
        return index;
    }

    AnimatorTransition ReadTransition(const AnimatorLayer& layer, const nlohmann::json& node,
                                      const std::string& place) {
        AssetJson fields(node, _file, place);
        AnimatorTransition transition;
        // Without "from" the source stays `AnyState` (-1), a value that `StateIndex` can't return
        // because it throws for an unknown state.
        if (node.is_object() && node.contains("from")) {
            transition.source = StateIndex(layer, fields, "from");
        }
        transition.destination = StateIndex(layer, fields, "to");
        // The field's presence is itself the switch: "exitTime": 0 still turns the exit time on,
        // which a plain fallback value couldn't express. When absent, `exitTime` keeps its initial
        // 1 and `hasExitTime` is false.
        const std::optional<float> exitTime = fields.OptionalNumber("exitTime");
        transition.hasExitTime = exitTime.has_value();
        transition.exitTime = exitTime.value_or(transition.exitTime);
        transition.duration = fields.Number("duration", 0.0f);
        if (transition.duration < 0.0f) {
            fields.Fail("duration", "must not be negative.");
        }
        transition.hasFixedDuration = fields.Boolean("fixedDuration", true);
        transition.offset = fields.Number("offset", 0.0f);
        transition.canTransitionToSelf = fields.Boolean("canTransitionToSelf", false);
        const nlohmann::json* conditions = fields.Array("conditions");
        for (std::size_t i = 0; conditions != nullptr && i < conditions->size(); ++i) {
            transition.conditions.push_back(
                ReadCondition((*conditions)[i], fmt::format("{}/{}", fields.Place("conditions"), i)));
        }
        // With neither an exit time nor a condition there would be nothing for the transition to
        // wait for. An exit time alone is enough.
        if (!transition.hasExitTime && transition.conditions.empty()) {
            fields.Fail("conditions", "a transition without an exit time needs a condition.");
        }
        fields.RejectUnknown();
        return transition;
    }

    AnimatorCondition ReadCondition(const nlohmann::json& node, const std::string& place) {
        AssetJson fields(node, _file, place);
        AnimatorCondition condition;
        const std::string name = fields.RequiredString("parameter");
        // The field starts at 0, a valid index, so -1 is set to mark "not found" until the search
        // below succeeds.
        condition.parameter = -1;
        for (std::size_t i = 0; i < _parameters->size(); ++i) {
            if ((*_parameters)[i].name == name) {
                condition.parameter = static_cast<int>(i);
            }
        }
        if (condition.parameter < 0) {
            fields.Fail("parameter", fmt::format("no parameter \"{}\".", name));
        }
        // The default "if" suits bools and triggers; a condition on a float or int must name its
        // mode, or the fit test below rejects it.
        const std::string mode = fields.String("mode", "if");
        bool known = false;
        for (const ConditionModeName& entry : ConditionModeNames) {
            if (entry.text == mode) {
                condition.mode = entry.mode;
                known = true;
            }
        }
        // `known` is needed because an unmatched text leaves `condition.mode` at its initial `If`,
        // which would pass for a bool. One message serves both an unknown mode and one that
        // doesn't fit the type.
        if (!known || !ModeFitsType(condition.mode, (*_parameters)[condition.parameter].type)) {
            fields.Fail("mode", fmt::format("\"{}\" doesn't test a parameter like \"{}\".", mode, name));
        }
        // Optional for every mode, with 0 when absent: {"parameter": "Speed", "mode": "greater"}
        // tests against 0.
        condition.threshold = fields.Number("value", 0.0f);
        fields.RejectUnknown();
        return condition;
    }

    const std::string& _file;
    const AnimatorController::ClipLoader& _loadClip;
    const AnimatorController::BehaviourCheck& _behaviourExists;
    // Set by `ReadLayer` before it reads any transition; null until then.
    const std::vector<AnimatorParameter>* _parameters = nullptr;
};

} // namespace

// Compares both hashes of each state in list order and returns the first match, so one call serves
// short names and "Layer.State" paths.
int AnimatorLayer::FindState(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string name,
                                                                 const std::string& file, const ClipLoader& loadClip,
                                                                 const BehaviourCheck& behaviourExists) {
    AssetJson fields(json, file, "");
    ControllerReader reader(file, loadClip, behaviourExists);
    // Read ahead of the layers because their conditions resolve parameter names to indices. The
    // vector is moved into the controller after the last layer is read, since the reader points at
    // it meanwhile.
    std::vector<AnimatorParameter> parameters = reader.ReadParameters(fields);
    std::vector<AnimatorLayer> layers;
    const nlohmann::json* list = fields.Array("layers");
    if (list == nullptr || list->empty()) {
        fields.Fail("layers", "a controller needs at least one layer.");
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        layers.push_back(reader.ReadLayer((*list)[i], fmt::format("{}/{}", fields.Place("layers"), i), parameters));
        // The new layer is already at the back, so `j + 1 < size` compares it with its
        // predecessors but not with itself: for the third layer, `j` takes 0 and 1.
        for (std::size_t j = 0; j + 1 < layers.size(); ++j) {
            if (layers[j].name == layers.back().name) {
                AssetJson::Throw(file, fmt::format("{}/{}/name", fields.Place("layers"), i),
                                 "a second layer of that name.");
            }
        }
    }
    fields.RejectUnknown();
    return std::make_shared<AnimatorController>(std::move(name), std::move(parameters), std::move(layers));
}

// Takes its parts as they are; the consistency of indices and names is established in `FromJson`.
AnimatorController::AnimatorController(std::string name, std::vector<AnimatorParameter> parameters,
                                       std::vector<AnimatorLayer> layers)
    : _name(std::move(name)), _parameters(std::move(parameters)), _layers(std::move(layers)) {}

// The returned index counts in the same order as `AnimatorCondition::parameter`.
int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace engine
