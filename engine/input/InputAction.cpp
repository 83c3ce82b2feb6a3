/*
 * Turns readings of the bound controls into started, performed and canceled events. The
 * constructor parses the bindings and registers the action, Enable takes a first reading, and
 * Update then compares new readings with the stored ones and passes the result to the button or
 * value rules, or raises performed at once for pass-through. Events go out through Raise, whose
 * handlers may disable the action, so a caller with work left stops when Raise returns false.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

constexpr std::string_view PressInteraction = "Press";

InputControl ParseOrThrow(const std::string& path, const std::string& actionName) {
    std::optional<InputControl> control = InputControl::Parse(path);
    if (!control) {
        throw ArgumentOutOfRangeError("The action '" + actionName + "' binds '" + path + "', which names no control.");
    }
    return *control;
}

} // namespace

InputAction::InputAction(std::string name, InputActionType type, std::vector<InputBinding> bindings,
                         std::string expectedControlType, bool initialStateCheck)
    : _name(std::move(name)), _type(type), _bindings(std::move(bindings)),
      _expectedControlType(std::move(expectedControlType)), _initialStateCheck(initialStateCheck),
      _pressBehaviour(type == InputActionType::Button) {
    for (const InputBinding& binding : _bindings) {
        if (!binding.interactions.empty() && binding.interactions != PressInteraction) {
            throw ArgumentOutOfRangeError("The action '" + _name + "' asks for the interaction '" +
                                          binding.interactions + "', which is unknown.");
        }
        // One "Press" binding switches the whole action to the button rules, whatever its type and
        // the other bindings say.
        _pressBehaviour = _pressBehaviour || binding.interactions == PressInteraction;
        std::optional<InputControl> modifier;
        if (!binding.modifier.empty()) {
            modifier = ParseOrThrow(binding.modifier, _name);
        }
        _bound.push_back(Bound{ParseOrThrow(binding.path, _name), modifier, {}});
    }
    // Registration comes last: when a path above throws, the destructor does not run, so an
    // earlier registration would never be undone.
    InputSystem::Register(*this);
}

InputAction::~InputAction() {
    InputSystem::Unregister(*this);
}

void InputAction::Enable() {
    // Without this return, a second Enable would put an action under way back to Waiting and its
    // canceled would never be raised.
    if (IsEnabled()) {
        return;
    }
    _phase = InputActionPhase::Waiting;
    bool anyPressed = false;
    for (Bound& bound : _bound) {
        bool changed = false;
        // The reading becomes the baseline, so a PassThrough action raises nothing for a control
        // that was already held; only a later change counts.
        bound.last = ReadBinding(bound, changed);
        anyPressed = anyPressed || bound.last.Magnitude() >= InputControl::PressPoint;
    }
    // With a key already down and no initial state check, UpdateButton stays silent until every
    // bound control is below the press point.
    _waitForRelease = _pressBehaviour && !_initialStateCheck && anyPressed;
    _value = InputValue{Vector2(), _value.isVector};
}

void InputAction::Disable() {
    if (!IsEnabled()) {
        return;
    }
    const bool underWay = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    // Reset before Raise, so canceled handlers read the rest value; isVector is kept so that the
    // value keeps its shape.
    _value = InputValue{Vector2(), _value.isVector};
    if (underWay) {
        _releasedFrame = Time::FrameCount();
        // The phase is Canceled during this event, so a nested Disable goes straight to Disabled
        // without a second canceled, and the outer call then has nothing left to do.
        if (!Raise(canceled, InputActionPhase::Canceled)) {
            return;
        }
    }
    _phase = InputActionPhase::Disabled;
}

bool InputAction::IsPressed() const {
    return IsEnabled() && _value.Magnitude() >= InputControl::PressPoint;
}
bool InputAction::WasPressedThisFrame() const {
    // Compares a frame stamp and not the phase, so the answer holds for the rest of the frame even
    // after a Disable. Only UpdateButton writes this stamp.
    return _pressedFrame == Time::FrameCount();
}
bool InputAction::WasReleasedThisFrame() const {
    return _releasedFrame == Time::FrameCount();
}
bool InputAction::WasPerformedThisFrame() const {
    return _performedFrame == Time::FrameCount();
}

// A modifier below the press point turns the reading into rest. With ctrl+d held, letting go of
// ctrl alone takes the value from 1 to 0 and reports a change. The caller must store the result in
// `last`, as this method only compares.
InputValue InputAction::ReadBinding(Bound& bound, bool& changed) {
    InputValue value = bound.control.Read();
    if (bound.modifier && bound.modifier->Read().Magnitude() < InputControl::PressPoint) {
        value = InputValue{Vector2(), value.isVector};
    }
    changed = value != bound.last;
    return value;
}

bool InputAction::Raise(Event<const CallbackContext&>& event, InputActionPhase phase) {
    _phase = phase;
    if (phase == InputActionPhase::Performed) {
        _performedFrame = Time::FrameCount();
    }
    // Taken before the event because a handler may end the action's life; `_phase` is then read
    // only if the action still exists. If a started handler calls Disable, the phase no longer
    // matches, the result is false and performed is not raised.
    const LifetimeId self(_lifetime);
    event.Raise(CallbackContext(*this, phase, _value));
    return self.IsAlive() && _phase == phase; // a handler may have disabled the action
}

void InputAction::Update() {
    if (!IsEnabled() || _bound.empty()) {
        return;
    }
    InputValue strongest;
    std::optional<std::size_t> lastChanged;
    for (std::size_t i = 0; i < _bound.size(); ++i) {
        bool changed = false;
        const InputValue reading = ReadBinding(_bound[i], changed);
        _bound[i].last = reading;
        // The strict comparison lets the earlier binding win a tie, such as two keys that both
        // read 1.
        if (reading.Magnitude() > strongest.Magnitude()) {
            strongest = reading;
        }
        // Raises once for each changed binding, so two controls that change in one frame give two
        // performed events in binding order.
        if (changed && _type == InputActionType::PassThrough && !_pressBehaviour) {
            _value = reading;
            if (!Raise(performed, InputActionPhase::Performed)) {
                return;
            }
        }
        // A control that goes back to rest does not take over the value. When several change in
        // one frame, the last in binding order wins.
        if (changed && reading.Magnitude() > 0.0f) {
            lastChanged = i;
        }
    }
    if (_pressBehaviour) {
        UpdateButton(strongest);
    } else if (_type == InputActionType::Value) {
        if (lastChanged) {
            // When the driver is at rest but another control is still held, the drive passes to
            // the strongest one. Hold binding 0, press binding 1 and let it go: the driver goes
            // from 1 back to 0 and the action stays under way without a canceled.
            _driver = *lastChanged;
        } else if (_bound[_driver].last.Magnitude() == 0.0f && strongest.Magnitude() > 0.0f) {
            for (std::size_t i = 0; i < _bound.size(); ++i) {
                if (_bound[i].last.Magnitude() == strongest.Magnitude()) {
                    _driver = i;
                    break;
                }
            }
        }
        UpdateValue(_bound[_driver].last);
    }
}

void InputAction::UpdateButton(InputValue strongest) {
    // Judges the strongest of all bindings, so pressing a second key while the first is held
    // raises nothing, and canceled waits for the last one to be let go.
    const bool pressed = strongest.Magnitude() >= InputControl::PressPoint;
    if (_waitForRelease) {
        _waitForRelease = pressed;
        return;
    }
    const bool underWay = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (!underWay && pressed) {
        // Value and stamp are set before Raise, so handlers that query the action see the press.
        _value = strongest;
        _pressedFrame = Time::FrameCount();
        if (Raise(started, InputActionPhase::Started)) {
            Raise(performed, InputActionPhase::Performed);
        }
    } else if (underWay && !pressed) {
        _value = InputValue{Vector2(), strongest.isVector};
        _releasedFrame = Time::FrameCount();
        // Waiting is set only if Raise succeeded; otherwise it would overwrite Disabled and switch
        // the action on again behind the handler's back.
        if (Raise(canceled, InputActionPhase::Canceled)) {
            _phase = InputActionPhase::Waiting;
        }
    } else if (underWay) {
        _value = strongest;
    }
}

// Works from rest and not from the press point. A driver going (0,0), (3,4), (3,5), (0,0) raises
// started and performed, then performed, then canceled; a frame with an unchanged value raises
// nothing.
void InputAction::UpdateValue(InputValue driving) {
    const bool actuated = driving.Magnitude() > 0.0f;
    const bool underWay = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    if (!underWay && actuated) {
        _value = driving;
        if (Raise(started, InputActionPhase::Started)) {
            Raise(performed, InputActionPhase::Performed);
        }
    } else if (underWay && !actuated) {
        _value = InputValue{Vector2(), driving.isVector};
        if (Raise(canceled, InputActionPhase::Canceled)) {
            _phase = InputActionPhase::Waiting;
        }
    } else if (underWay && driving != _value) {
        _value = driving;
        Raise(performed, InputActionPhase::Performed);
    }
}

} // namespace engine
