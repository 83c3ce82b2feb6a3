#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math/Vector2.h"
#include "tools/drive/DriveCommand.h"

namespace engine {
class Component;
class EventSystem;
class Selectable;
class ObjectPaths;
class TypeDescription;
} // namespace engine

namespace nookwise {
class Runtime;
}

namespace nookwise::drive {

/// Carries out the driver's commands against a running game and answers each with one JSON object:
/// `{"ok": true, ...}` or `{"ok": false, "error": "..."}`. It changes the game through the same doors as a player
/// (touches, keys, the application's events), never by calling game code that alters state.
class Driver {
public:
    explicit Driver(Runtime& runtime);

    /// Reads and carries out one line of the protocol.
    nlohmann::json Execute(std::string_view line);

    /// Whether a `quit` was carried out (or the game asked to quit).
    bool IsFinished() const;

private:
    nlohmann::json Step(const StepCommand& command);
    nlohmann::json Finger(const FingerCommand& command);
    nlohmann::json Key(const KeyCommand& command);
    nlohmann::json Text(const TextCommand& command);
    nlohmann::json Find(const FindCommand& command);
    nlohmann::json Shot(const ShotCommand& command);
    nlohmann::json Play(const PlayCommand& command);
    nlohmann::json Simple(SimpleCommand command);
    nlohmann::json Stats();
    /// The interface buttons and toggles that a touch would reach now: interactable, and topmost at their centre.
    nlohmann::json Buttons();
    /// A described record as its JSON, under "value"; `missing` when there is none. `record` points at the whole
    /// object of the most derived type.
    static nlohmann::json Described(const void* record, const std::type_info& type, const char* missing);
    template <class T>
    static nlohmann::json Described(const T* record, const char* missing) {
        return record == nullptr ? Described(nullptr, typeid(T), missing)
                                 : Described(dynamic_cast<const void*>(record), typeid(*record), missing);
    }
    static nlohmann::json Describe(engine::Component& component, const engine::TypeDescription& type,
                                   engine::ObjectPaths& paths);
    /// The pixel position of the component's visible centre, or null when no camera shows it.
    static nlohmann::json ScreenPosition(const engine::Component& component);

    void RunFrame(bool draw);

    Runtime& _runtime;
    bool _quit = false;
    std::uint64_t _allocationsAtLastStats = 0;
    std::vector<double> _logicMilliseconds; // per frame since the last `stats`
    std::vector<double> _drawMilliseconds;  // per drawn frame since the last `stats`
    std::vector<double> _frameMilliseconds; // per drawn frame, the device idle at its end, since the last `stats`
};

} // namespace nookwise::drive
