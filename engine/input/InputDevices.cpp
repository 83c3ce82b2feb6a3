/*
 * Queues incoming touch, mouse, key and text events and turns them, once a frame, into a state
 * that stays still until the next one. The Inject methods only append to the queue; BeginFrame
 * clears what belonged to the last frame, then walks the queue and hands events to Apply. An event
 * that Apply refuses has changed nothing and stays queued, which puts a press and the release
 * after it in different frames. Queue and state share one static object that is used without a
 * lock.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <set>

#include "engine/core/Time.h"

namespace engine {
namespace {

// Has to match the number of MouseButton enumerators, since IndexOf turns their values straight
// into indices of arrays of this size.
constexpr std::size_t ButtonCount = 3;

// Which fields count depends on the kind: x and y are a position for Touch and MouseMove but steps
// for Wheel, and fields that a kind does not use keep their defaults.
struct QueuedEvent {
    enum class Kind { Touch, MouseMove, MouseButton, Wheel, Key, Text, ReleaseAll };
    Kind kind = Kind::Touch;
    int finger = 0;
    TouchAction action = TouchAction::Down;
    float x = 0.0f;
    float y = 0.0f;
    MouseButton button = MouseButton::Left;
    bool down = false;
    std::string text; // key name or typed text
};

using NameSet = std::set<std::string, std::less<>>;

struct DevicesState {
    DevicesState() {
        for (std::size_t i = 0; i < touches.size(); ++i) {
            // MoveTouch and EndTouch index strayed and touchChanged by the touch's finger, so each
            // slot carries its own index even while it holds no contact.
            touches[i].finger = static_cast<int>(i);
        }
    }

    // Events not yet applied, in order of arrival; one that has to wait stays here across frames.
    std::deque<QueuedEvent> queue;
    std::array<Touch, InputDevices::MaxTouches> touches{};
    int nextTouchId = 1;
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    std::array<bool, ButtonCount> buttonsHeld{};
    std::array<bool, ButtonCount> buttonsPressed{};
    std::array<bool, ButtonCount> buttonsReleased{};
    // Names are in lower case, as InjectKey stores them; a lookup with capitals would miss.
    NameSet keysHeld;
    NameSet keysPressed;
    NameSet keysReleased;
    std::string text;
    // The tap series that a new contact continues when it begins soon enough and close enough.
    double lastTapTime = -std::numeric_limits<double>::infinity();
    Vector2 lastTapPosition;
    int lastTapCount = 0;
    // Contacts that strayed beyond the tap radius at some point: they are drags, whichever way they came back.
    std::array<bool, InputDevices::MaxTouches> strayed{};
    // What changed its pressed state in this frame: a second change waits for the next frame.
    std::array<bool, InputDevices::MaxTouches> touchChanged{};
    std::array<bool, ButtonCount> buttonChanged{};
    NameSet keysChanged;
    std::vector<std::string> heldBack; // controls whose events wait for the next frame; reused
};

DevicesState& State() {
    static DevicesState state;
    return state;
}

const Touch& NoTouch() {
    static const Touch none;
    return none;
}

// Folds ASCII letters only, whatever the locale; the bytes of multi-byte UTF-8 characters stay as
// they are.
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

float Distance(Vector2 a, Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::size_t IndexOf(MouseButton button) {
    return static_cast<std::size_t>(button);
}

bool AnyTouchPressed(const DevicesState& state) {
    for (const Touch& touch : state.touches) {
        if (touch.IsPressed()) {
            return true;
        }
    }
    return false;
}

// Settles the tap count at the press, from the last tap. If that one ended at 10.0 s with count 1,
// a press at 10.2 s and 15 pixels away gets count 2, while a press at 10.5 s starts again at 1.
void BeginTouch(DevicesState& state, int finger, Vector2 position, bool fromMouse) {
    const double now = Time::UnscaledTime();
    Touch& touch = state.touches[static_cast<std::size_t>(finger)];
    // With no tap to continue, lastTapTime is minus infinity, so the difference is infinite and
    // this is false.
    const bool continuesSeries = now - state.lastTapTime <= InputDevices::MultiTapInterval &&
                                 Distance(position, state.lastTapPosition) <= InputDevices::MultiTapRadius;
    touch = Touch{};
    touch.finger = finger;
    touch.id = state.nextTouchId++;
    touch.phase = TouchPhase::Began;
    touch.position = position;
    touch.startPosition = position;
    touch.startTime = now;
    touch.tapCount = continuesSeries ? state.lastTapCount + 1 : 1;
    touch.fromMouse = fromMouse;
    state.touchChanged[static_cast<std::size_t>(finger)] = true;
    state.strayed[static_cast<std::size_t>(finger)] = false;
}

void MoveTouch(DevicesState& state, Touch& touch, Vector2 position) {
    // Adds up, so that several moves in one frame all count: x going from 100 to 110 to 115 gives
    // 15.
    touch.delta += position - touch.position;
    touch.position = position;
    // Measured from the start of the contact, so slow drift counts too. The flag stays set: 25
    // pixels away and back again is no tap.
    if (Distance(position, touch.startPosition) > InputDevices::TapRadius) {
        state.strayed[static_cast<std::size_t>(touch.finger)] = true;
    }
    // A contact that moves in its first frame stays Began; otherwise a reader waiting for Began
    // would miss the press.
    if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
}

// Leaves the contact's data in the slot, so that the frame can still read where and how it ended;
// ForgetLastFrame empties the slot afterwards.
void EndTouch(DevicesState& state, Touch& touch, TouchPhase phase) {
    const double now = Time::UnscaledTime();
    touch.phase = phase;
    state.touchChanged[static_cast<std::size_t>(touch.finger)] = true;
    const bool wasTap = phase == TouchPhase::Ended && now - touch.startTime <= InputDevices::TapMaximumDuration &&
                        !state.strayed[static_cast<std::size_t>(touch.finger)];
    touch.tapped = wasTap;
    if (wasTap) {
        state.lastTapTime = now;
        state.lastTapPosition = touch.position;
        state.lastTapCount = touch.tapCount;
    } else {
        // A hold, a drag or a cancel breaks the series: the next contact counts from 1, however
        // soon it comes.
        state.lastTapTime = -std::numeric_limits<double>::infinity();
        state.lastTapCount = 0;
    }
}

// Each Apply returns false when the event must wait for the next frame.
bool ApplyTouch(DevicesState& state, const QueuedEvent& event) {
    // True means done with, so the event is dropped; false would keep it in the queue frame after
    // frame.
    if (event.finger < 0 || event.finger >= InputDevices::MaxTouches) {
        return true;
    }
    const auto slot = static_cast<std::size_t>(event.finger);
    Touch& touch = state.touches[slot];
    const Vector2 position(event.x, event.y);
    const bool isDown = event.action == TouchAction::Down;
    // A second Down without an Up in between acts as a move and keeps the contact's id and start.
    // A move for a finger that is not down is dropped.
    if (event.action == TouchAction::Move || (isDown && touch.IsPressed())) {
        if (touch.IsPressed()) {
            MoveTouch(state, touch, position);
        }
        return true;
    }
    // One begin or end per finger and frame: Down, Up, Down queued together take three frames, so
    // Began and Ended each get a frame of their own.
    if (state.touchChanged[slot]) {
        return false;
    }
    if (isDown) {
        BeginTouch(state, event.finger, position, false);
    } else if (touch.IsPressed()) {
        EndTouch(state, touch, event.action == TouchAction::Up ? TouchPhase::Ended : TouchPhase::Canceled);
    }
    return true;
}

bool ApplyMouseButton(DevicesState& state, const QueuedEvent& event) {
    const std::size_t index = IndexOf(event.button);
    if (state.buttonsHeld[index] == event.down) {
        return true;
    }
    Touch& first = state.touches[0];
    const bool isLeft = event.button == MouseButton::Left;
    const bool startsFinger = isLeft && event.down && !AnyTouchPressed(state);
    // Checking fromMouse keeps the button's release from ending a contact that a real finger
    // began.
    const bool endsFinger = isLeft && !event.down && first.IsPressed() && first.fromMouse;
    // Tested before anything changes, so that the button and finger 0 switch together or wait
    // together. If finger 0 was lifted in this frame, a left press waits even though the button
    // itself has not changed yet.
    if (state.buttonChanged[index] || ((startsFinger || endsFinger) && state.touchChanged[0])) {
        return false;
    }
    state.buttonsHeld[index] = event.down;
    (event.down ? state.buttonsPressed : state.buttonsReleased)[index] = true;
    state.buttonChanged[index] = true;
    if (startsFinger) {
        // A button event carries no position, so the contact begins where the last applied move
        // left the mouse.
        BeginTouch(state, 0, state.mouse, true);
    } else if (endsFinger) {
        EndTouch(state, first, TouchPhase::Ended);
    }
    return true;
}

void ApplyMouseMove(DevicesState& state, const QueuedEvent& event) {
    const Vector2 position(event.x, event.y);
    // Needs the old position, so it comes before the mouse is overwritten.
    state.mouseDelta += position - state.mouse;
    state.mouse = position;
    Touch& first = state.touches[0];
    if (first.IsPressed() && first.fromMouse) {
        MoveTouch(state, first, position);
    }
}

bool ApplyKey(DevicesState& state, const QueuedEvent& event) {
    const bool held = state.keysHeld.contains(event.text);
    // Repeated downs of a held key end here, so keysPressed names a key only in the frame in which
    // it went down.
    if (held == event.down) {
        return true;
    }
    if (state.keysChanged.contains(event.text)) {
        return false;
    }
    if (event.down) {
        state.keysHeld.insert(event.text);
        state.keysPressed.insert(event.text);
    } else {
        state.keysHeld.erase(event.text);
        state.keysReleased.insert(event.text);
    }
    state.keysChanged.insert(event.text);
    return true;
}

// Checks everything first and changes state only once all three loops pass: a refused event is
// tried again next frame, so it must leave nothing half released. Whatever went down in this very
// frame makes it wait, so that the press is seen before its release.
bool ApplyReleaseAll(DevicesState& state) {
    for (std::size_t i = 0; i < state.touches.size(); ++i) {
        if (state.touches[i].IsPressed() && state.touchChanged[i]) {
            return false;
        }
    }
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        if (state.buttonsHeld[i] && state.buttonChanged[i]) {
            return false;
        }
    }
    for (const std::string& key : state.keysHeld) {
        if (state.keysChanged.contains(key)) {
            return false;
        }
    }
    for (Touch& touch : state.touches) {
        if (touch.IsPressed()) {
            // Canceled instead of Ended, so no tap is reported and the tap series breaks.
            EndTouch(state, touch, TouchPhase::Canceled);
        }
    }
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        if (state.buttonsHeld[i]) {
            state.buttonsHeld[i] = false;
            state.buttonsReleased[i] = true;
        }
    }
    // Has to come before the clear, which empties the set being copied.
    state.keysReleased.insert(state.keysHeld.begin(), state.keysHeld.end());
    state.keysHeld.clear();
    return true;
}

// Returns whether the event is used up and may leave the queue. Moves, wheel steps and text are
// used up at once, since they add to the frame instead of switching something on or off.
bool Apply(DevicesState& state, const QueuedEvent& event) {
    switch (event.kind) {
    case QueuedEvent::Kind::Touch:
        return ApplyTouch(state, event);
    case QueuedEvent::Kind::MouseMove:
        ApplyMouseMove(state, event);
        return true;
    case QueuedEvent::Kind::MouseButton:
        return ApplyMouseButton(state, event);
    case QueuedEvent::Kind::Wheel:
        state.scroll += Vector2(event.x, event.y);
        return true;
    case QueuedEvent::Kind::Key:
        return ApplyKey(state, event);
    case QueuedEvent::Kind::Text:
        state.text += event.text;
        return true;
    case QueuedEvent::Kind::ReleaseAll:
        return ApplyReleaseAll(state);
    }
    return true;
}

// The controls that an event touches, by name: "touch0" to "touch2", "mouse", "key:<name>", "text". The mouse also
// drives finger 0.
void AddControls(const QueuedEvent& event, std::vector<std::string>& controls) {
    switch (event.kind) {
    case QueuedEvent::Kind::Touch:
        controls.push_back("touch" + std::to_string(event.finger));
        return;
    case QueuedEvent::Kind::MouseMove:
    case QueuedEvent::Kind::MouseButton:
    case QueuedEvent::Kind::Wheel:
        controls.emplace_back("mouse");
        controls.emplace_back("touch0");
        return;
    case QueuedEvent::Kind::Key:
        controls.push_back("key:" + event.text);
        return;
    case QueuedEvent::Kind::Text:
        controls.emplace_back("text");
        return;
    case QueuedEvent::Kind::ReleaseAll:
        // Adds nothing, because BeginFrame itself stops the walk when this event has to wait.
        return;
    }
}

// Has to agree with AddControls on the names, or an event could overtake an earlier one of the
// same control. A waiting touch of finger 0 stops mouse events too; one of finger 1 does not.
bool ControlsOverlap(const QueuedEvent& event, const std::string& control) {
    switch (event.kind) {
    case QueuedEvent::Kind::Touch:
        return control == "touch" + std::to_string(event.finger);
    case QueuedEvent::Kind::MouseMove:
    case QueuedEvent::Kind::MouseButton:
    case QueuedEvent::Kind::Wheel:
        return control == "mouse" || control == "touch0";
    case QueuedEvent::Kind::Key:
        return control.starts_with("key:") && std::string_view(control).substr(4) == event.text;
    case QueuedEvent::Kind::Text:
        return control == "text";
    case QueuedEvent::Kind::ReleaseAll:
        return true;
    }
    return true;
}

// Keeps held buttons and keys, positions, pressed contacts and the tap series. It has to run
// before events are applied, or it would wipe the new frame's presses and deltas.
void ForgetLastFrame(DevicesState& state) {
    for (std::size_t i = 0; i < state.touches.size(); ++i) {
        Touch& touch = state.touches[i];
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // The ended contact had its one frame; the slot returns to phase None and id 0, and
            // only its index is restored.
            touch = Touch{};
            touch.finger = static_cast<int>(i);
        } else if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            touch.phase = TouchPhase::Stationary;
        }
        touch.delta = Vector2();
    }
    state.mouseDelta = Vector2();
    state.scroll = Vector2();
    state.buttonsPressed = {};
    state.buttonsReleased = {};
    state.keysPressed.clear();
    state.keysReleased.clear();
    state.text.clear();
    // Clearing these marks is what lets a waiting event through in the new frame.
    state.touchChanged = {};
    state.buttonChanged = {};
    state.keysChanged.clear();
}

void Enqueue(QueuedEvent event) {
    State().queue.push_back(std::move(event));
}

} // namespace

void InputDevices::InjectTouch(int finger, TouchAction action, float x, float y) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::Touch;
    event.finger = finger;
    event.action = action;
    event.x = x;
    event.y = y;
    Enqueue(std::move(event));
}

void InputDevices::InjectMouseMove(float x, float y) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::MouseMove;
    event.x = x;
    event.y = y;
    Enqueue(std::move(event));
}

void InputDevices::InjectMouseButton(MouseButton button, bool down) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::MouseButton;
    event.button = button;
    event.down = down;
    Enqueue(std::move(event));
}

void InputDevices::InjectMouseWheel(float x, float y) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::Wheel;
    event.x = x;
    event.y = y;
    Enqueue(std::move(event));
}

void InputDevices::InjectKey(std::string_view name, bool down) {
    if (name.empty()) {
        return;
    }
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::Key;
    // Folded once here, so that ApplyKey and the held-back names can compare exactly.
    event.text = LowerCase(name);
    event.down = down;
    Enqueue(std::move(event));
}

void InputDevices::InjectText(std::string_view text) {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::Text;
    event.text = std::string(text);
    Enqueue(std::move(event));
}

void InputDevices::InjectReleaseAll() {
    QueuedEvent event;
    event.kind = QueuedEvent::Kind::ReleaseAll;
    Enqueue(std::move(event));
}

// Refers to the live slot: BeginFrame changes it in place and a later contact may reuse it, so
// compare ids to tell contacts apart.
const Touch& InputDevices::GetTouch(int finger) {
    if (finger < 0 || finger >= MaxTouches) {
        return NoTouch();
    }
    return State().touches[static_cast<std::size_t>(finger)];
}

int InputDevices::TouchCount() {
    int count = 0;
    for (const Touch& touch : State().touches) {
        count += touch.IsActive() ? 1 : 0;
    }
    return count;
}

Vector2 InputDevices::MousePosition() {
    return State().mouse;
}
Vector2 InputDevices::MouseDelta() {
    return State().mouseDelta;
}
Vector2 InputDevices::MouseScroll() {
    return State().scroll;
}
bool InputDevices::IsMouseButtonHeld(MouseButton button) {
    return State().buttonsHeld[IndexOf(button)];
}
bool InputDevices::WasMouseButtonPressedThisFrame(MouseButton button) {
    return State().buttonsPressed[IndexOf(button)];
}
bool InputDevices::WasMouseButtonReleasedThisFrame(MouseButton button) {
    return State().buttonsReleased[IndexOf(button)];
}

bool InputDevices::IsKeyHeld(std::string_view name) {
    return State().keysHeld.contains(LowerCase(name));
}
bool InputDevices::WasKeyPressedThisFrame(std::string_view name) {
    return State().keysPressed.contains(LowerCase(name));
}
bool InputDevices::WasKeyReleasedThisFrame(std::string_view name) {
    return State().keysReleased.contains(LowerCase(name));
}
bool InputDevices::WasAnyKeyPressedThisFrame() {
    return !State().keysPressed.empty();
}
bool InputDevices::IsAnyKeyHeld() {
    return !State().keysHeld.empty();
}
const std::string& InputDevices::TextThisFrame() {
    return State().text;
}

// With space down, space up and d down queued, the first frame applies both downs and the next one
// the space up.
void InputDevices::BeginFrame() {
    DevicesState& state = State();
    ForgetLastFrame(state);
    // An event that must wait holds back the later events of its own controls, which keep their order; the other
    // controls go on. Releasing everything waits for, and holds back, everything.
    std::vector<std::string>& held = state.heldBack;
    held.clear();
    bool barrier = false;
    for (auto it = state.queue.begin(); it != state.queue.end() && !barrier;) {
        // An earlier event is still waiting and must not be overtaken, so this one and all behind
        // it stay queued.
        if (it->kind == QueuedEvent::Kind::ReleaseAll && !held.empty()) {
            break;
        }
        const bool blocked =
            std::any_of(held.begin(), held.end(), [&](const std::string& c) { return ControlsOverlap(*it, c); });
        if (!blocked && Apply(state, *it)) {
            // Erasing invalidates the deque's iterators, so the walk goes on from the returned
            // one.
            it = state.queue.erase(it);
            continue;
        }
        // True only when the release itself was refused; going on would let later events pass it
        // and then be released by it.
        barrier = it->kind == QueuedEvent::Kind::ReleaseAll;
        AddControls(*it, held);
        ++it;
    }
}

void InputDevices::Reset() {
    // Replaces the queue and the tap series as well, and contact ids start at 1 again.
    State() = DevicesState{};
}

} // namespace engine
