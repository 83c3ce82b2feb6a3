#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/InputControl.h"

namespace engine {

class InputActionMap;

/// How an action turns its controls into notifications.
/// - Button: `started` and `performed` when a bound control is pressed, `canceled` when the last one is let go.
/// - Value: `started` and `performed` when a control leaves its rest value, `performed` on every change after, and
///   `canceled` when it is back at rest. The control that changed last drives the value.
/// - PassThrough: `performed` on every change of any bound control, with that control's value.
enum class InputActionType { Button, Value, PassThrough };

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// One control bound to an action, optionally only while a modifier (such as "<Keyboard>/ctrl") is held.
struct InputBinding {
    std::string path;
    std::string modifier;     // empty for none
    std::string interactions; // "" or "Press"
};

/// A named input of the game, fed from bound controls once a frame at the input step. Disabled when made; a disabled
/// action reads its rest value and raises nothing, and disabling one that is under way raises `canceled`. The action
/// belongs to its map; handlers may enable and disable actions but must not destroy the action they are called for.
class InputAction {
public:
    /// What a notification hands its handlers: the action, its phase and the value at that moment.
    class CallbackContext {
    public:
        CallbackContext(const InputAction& action, InputActionPhase phase, InputValue value)
            : _action(&action), _phase(phase), _value(value) {}

        const InputAction& Action() const { return *_action; }
        InputActionPhase Phase() const { return _phase; }
        /// `float`, `Vector2` or `bool` (pressed at the press point).
        template <class T>
        T ReadValue() const {
            return Convert<T>(_value);
        }
        bool ReadValueAsButton() const { return ReadValue<bool>(); }

    private:
        const InputAction* _action;
        InputActionPhase _phase;
        InputValue _value;
    };

    /// Throws `ArgumentOutOfRangeError`, naming the path, when a binding names no known control or interaction.
    InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings,
                std::string expectedControlType = {}, bool initialStateCheck = false);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    InputActionType Type() const { return _type; }
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// The map that holds the action; null for a free-standing one.
    InputActionMap* ActionMap() const { return _map; }

    /// Starts listening from the next input step. A Button without the initial state check ignores a control that is
    /// already held until it is let go.
    void Enable();
    /// Stops listening; raises `canceled` when the action was started or performed.
    void Disable();
    bool IsEnabled() const { return _phase != InputActionPhase::Disabled; }
    InputActionPhase Phase() const { return _phase; }

    /// The current value (its rest value while waiting or disabled).
    template <class T>
    T ReadValue() const {
        return Convert<T>(_value);
    }
    /// Whether the action is actuated at least to the press point.
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    bool WasPerformedThisFrame() const;

    Event<const CallbackContext&> started;
    Event<const CallbackContext&> performed;
    Event<const CallbackContext&> canceled;

    const Lifetime& GetLifetime() const { return _lifetime; }

    /// Input system only: reads the controls and raises what changed.
    void Update();
    /// For the map that takes the action in.
    void SetActionMap(InputActionMap* map) { _map = map; }

private:
    struct Bound {
        InputControl control;
        std::optional<InputControl> modifier;
        InputValue last;
    };

    template <class T>
    static T Convert(const InputValue& value) {
        if constexpr (std::is_same_v<T, Vector2>) {
            return value.vector;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.Magnitude() >= InputControl::PressPoint;
        } else {
            static_assert(std::is_same_v<T, float>, "actions read float, Vector2 or bool");
            return value.isVector ? value.Magnitude() : value.vector.x;
        }
    }

    InputValue ReadBinding(Bound& bound, bool& changed);
    void UpdateButton(InputValue strongest);
    void UpdateValue(InputValue driving);
    bool Raise(Event<const CallbackContext&>& event, InputActionPhase phase);

    Lifetime _lifetime;
    std::string _name;
    InputActionType _type;
    std::vector<InputBinding> _bindings;
    std::vector<Bound> _bound;
    std::string _expectedControlType;
    bool _initialStateCheck;
    bool _pressBehaviour; // a Button, or any action with the "Press" interaction
    InputActionMap* _map = nullptr;

    InputActionPhase _phase = InputActionPhase::Disabled;
    InputValue _value;
    std::size_t _driver = 0;      // the binding whose value a Value action shows
    bool _waitForRelease = false; // a button held when enabled, ignored until let go
    std::int64_t _pressedFrame = -1;
    std::int64_t _releasedFrame = -1;
    std::int64_t _performedFrame = -1;
};

} // namespace engine
