/*
 * Samples one pointer per frame, finds what lies under it and sends enter, exit, press, drag,
 * click and scroll events to the scene objects that handle them. `Process` drives it all: it
 * updates the shared `_pointer` data and the raycast first, then calls `Press`, `Move`,
 * `UpdateDrag`, `Release` and `Scroll` as the touch phase demands. `_pressed` spans the frames
 * from press to release, and `_pointer` remembers which objects took the press and the drag in
 * between. Enabled systems and world raycasters sit in static lists with lifetime ids, so dead
 * ones can be dropped.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ExecuteEvents.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ICanvasCamera.h"
#include "engine/canvas/IWorldRaycaster.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct RaycasterEntry {
    IWorldRaycaster* raycaster;
    LifetimeId id;
};

struct EventState {
    std::vector<std::pair<EventSystem*, LifetimeId>> systems;
    std::vector<RaycasterEntry> raycasters;
    bool installed = false;
};

EventState& State() {
    static EventState state;
    return state;
}

class EventFrameSystem final : public FrameSystem {
public:
    void Run(FrameStep) override {
        if (EventSystem* current = EventSystem::Current()) {
            current->Process();
        }
    }
};

RaycastLayer LayerOf(const Canvas& canvas) {
    switch (canvas.EffectiveRenderMode()) {
    case RenderMode::ScreenSpaceOverlay:
        return RaycastLayer::Overlay;
    case RenderMode::ScreenSpaceCamera:
        return RaycastLayer::Screen;
    case RenderMode::WorldSpace:
        break;
    }
    return RaycastLayer::World;
}

bool IsBelow(const SceneObject* object, const SceneObject* ancestor) {
    return object != nullptr && ancestor != nullptr && object->IsChildOf(*ancestor);
}

// Climbs from `a` to the first object that has `b` below it. Null when either is null or they
// share no root, which makes `UpdateHover` walk both chains up to their roots.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b) {
    for (SceneObject* at = a; at != nullptr; at = at->Parent()) {
        if (IsBelow(b, at)) {
            return at;
        }
    }
    return nullptr;
}

} // namespace

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Property("_dragThreshold", &EventSystem::DragThreshold, &EventSystem::SetDragThreshold);
}

// The list is in the order of enabling, so the last live entry is in charge. Dead entries are
// dropped only once they reach the end.
EventSystem* EventSystem::Current() {
    auto& systems = State().systems;
    while (!systems.empty() && !systems.back().second.IsAlive()) {
        systems.pop_back();
    }
    return systems.empty() ? nullptr : systems.back().first;
}

void EventSystem::HandleEnabled() {
    EventState& state = State();
    if (!state.installed) {
        static EventFrameSystem system;
        FrameLoop::Add(FrameStep::Input, FrameOrder, system);
        state.installed = true;
    }
    // Adding it again at the end makes a re-enabled system the current one without listing it
    // twice.
    std::erase_if(state.systems, [this](const auto& entry) { return entry.first == this; });
    state.systems.emplace_back(this, LifetimeId(GetLifetime()));
}

void EventSystem::HandleDisabled() {
    // When the current system leaves, the one enabled before it takes over.
    std::erase_if(State().systems, [this](const auto& entry) { return entry.first == this; });
}

void EventSystem::AddWorldRaycaster(IWorldRaycaster& raycaster) {
    RemoveWorldRaycaster(raycaster);
    State().raycasters.push_back({&raycaster, LifetimeId(raycaster.RaycasterLifetime())});
}

void EventSystem::RemoveWorldRaycaster(IWorldRaycaster& raycaster) {
    std::erase_if(State().raycasters, [&raycaster](const auto& entry) { return entry.raycaster == &raycaster; });
}

void EventSystem::RaycastCanvas(Canvas& canvas, const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    const ICanvasCamera* camera = canvas.EventCamera();
    const std::vector<Ref<Graphic>>& graphics = canvas.DrawList().graphics;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i].Get();
        if (graphic == nullptr || !graphic->IsActiveAndEnabled() || !graphic->RaycastTarget() ||
            !graphic->Raycast(screenPoint, camera)) {
            continue;
        }
        RaycastResult hit;
        hit.object = Ref<SceneObject>(graphic->GetSceneObject());
        hit.graphic = graphic;
        hit.layer = LayerOf(canvas);
        hit.sortingOrder = canvas.EffectiveSortingOrder();
        // The index in the draw list serves as depth, so a graphic drawn later has the greater
        // one.
        hit.depth = static_cast<int>(i);
        hit.screenPosition = screenPoint;
        Vector2 local;
        if (RectTransform::ScreenPointToLocalPoint(graphic->GetRectTransform(), screenPoint, camera, local)) {
            hit.worldPosition = graphic->GetTransform().TransformPoint({local.x, local.y, 0.0f});
        }
        if (camera != nullptr) {
            const Ray ray = camera->ScreenPointToRay(screenPoint);
            // The distance is measured along the camera's ray: from the origin looking along +z, a
            // hit at z = 5 gives 5 and one at z = -5 gives -5, which is behind the camera and
            // dropped. Without a camera the distance keeps its default.
            hit.distance = Vector3::Dot(hit.worldPosition - ray.Origin(), ray.Direction());
            if (hit.distance < 0.0f) {
                continue;
            }
        }
        results.push_back(hit);
    }
}

void EventSystem::RaycastCanvases(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    // `_canvases` is a member so that its capacity is reused from frame to frame.
    Canvas::SortedCanvases(_canvases);
    for (Canvas* canvas : _canvases) {
        RaycastCanvas(*canvas, screenPoint, results);
    }
}

void EventSystem::RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    RaycastCanvases(screenPoint, results);
    auto& raycasters = State().raycasters;
    // Dead raycasters must go before the loop, which calls through the raw pointers without
    // testing the ids.
    std::erase_if(raycasters, [](const auto& entry) { return !entry.id.IsAlive(); });
    for (const RaycasterEntry& entry : raycasters) {
        entry.raycaster->Raycast(screenPoint, results);
    }
    // Insertion sort: a strict order on few hits, stable for ties, and no temporary buffers.
    for (std::size_t i = 1; i < results.size(); ++i) {
        for (std::size_t j = i; j > 0 && results[j].IsAbove(results[j - 1]); --j) {
            std::swap(results[j], results[j - 1]);
        }
    }
}

RaycastResult EventSystem::RaycastTopmost(const Vector2& screenPoint) {
    RaycastAll(screenPoint, _results);
    return _results.empty() ? RaycastResult{} : _results.front();
}

bool EventSystem::IsPointerOverInterface() const {
    // A hit that carries no graphic does not count as interface.
    return _pointer.pointerCurrentRaycast.IsValid() && _pointer.pointerCurrentRaycast.graphic != nullptr;
}

void EventSystem::Process() {
    const Touch& touch = Input::GetTouch(0);
    const bool active = touch.IsActive();
    const Vector2 position = active ? touch.position : Input::MousePosition();
    // The first frame has no earlier position to compare with, so its delta is zero rather than a
    // jump. Later, going from (100, 50) to (104, 47) gives (4, -3).
    _pointer.delta = _hasPosition ? position - _pointer.position : Vector2::Zero();
    _pointer.position = position;
    _hasPosition = true;
    _pointer.scrollDelta = Input::MouseScrollDelta();
    // Found once here, before any event goes out; the handlers and steps below all work from this
    // frame's hit.
    _pointer.pointerCurrentRaycast = RaycastTopmost(position);
    _pointer.used = false;

    const bool down = touch.phase == TouchPhase::Began;
    const bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (down && !_pressed) {
        Press();
    }
    // The frame of the press comes through here too, since `Press` has just set the flag. The
    // frame of the release does not, so the last movement before it sends no drag event.
    if (_pressed && !up) {
        Move();
        UpdateDrag();
    } else if (!active && _pointer.delta != Vector2::Zero()) {
        // A moving mouse still enters and leaves without a press; a lifted finger hovers nowhere.
        UpdateHover(_pointer.pointerCurrentRaycast.object.Get());
    }
    if (up && _pressed) {
        Release(touch.fromMouse);
    }
    if (_pointer.scrollDelta != Vector2::Zero()) {
        Scroll();
    }
}

// Moving from one button to its sibling in a panel exits the first and enters the second, while
// the shared panel hears nothing. Both chains run from the innermost object outwards, and
// `pointerEnter` changes between them, so exit handlers still see the old target.
void EventSystem::UpdateHover(SceneObject* target) {
    SceneObject* previous = _pointer.pointerEnter.Get();
    if (previous == target) {
        return;
    }
    SceneObject* common = CommonAncestor(previous, target);
    for (SceneObject* at = previous; at != nullptr && at != common; at = at->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(at, _pointer, &IPointerExitHandler::HandlePointerExit);
    }
    _pointer.pointerEnter = target != nullptr ? Ref<SceneObject>(*target) : Ref<SceneObject>();
    for (SceneObject* at = target; at != nullptr && at != common; at = at->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(at, _pointer, &IPointerEnterHandler::HandlePointerEnter);
    }
}

void EventSystem::Press() {
    _pressed = true;
    _pointer.eligibleForClick = true;
    _pointer.delta = Vector2::Zero();
    _pointer.dragging = false;
    // Reset before the potential-drag handler at the end of this method, which can clear it to
    // make the drag start without a minimum distance.
    _pointer.useDragThreshold = true;
    _pointer.pressPosition = _pointer.position;
    _pointer.pointerPressRaycast = _pointer.pointerCurrentRaycast;
    SceneObject* hit = _pointer.pointerCurrentRaycast.object.Get();
    UpdateHover(hit);

    // The press belongs to the object that took the pointer down or, failing that, to the one that
    // would take a click, so that an object with only a click handler can still be clicked.
    SceneObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, _pointer, &IPointerDownHandler::HandlePointerDown);
    if (pressed == nullptr) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    const double now = Time::UnscaledTime();
    // The gap is measured from the previous press: presses on one object at 10.0, 10.2 and 10.6
    // seconds count 1, 2 and 1, because the last gap of 0.4 is over the limit.
    if (pressed != nullptr && _pointer.lastPress.Get() == pressed && now - _pointer.clickTime < MultiClickInterval) {
        ++_pointer.clickCount;
    } else {
        _pointer.clickCount = 1;
    }
    _pointer.clickTime = now;
    _pointer.pointerPress = pressed != nullptr ? Ref<SceneObject>(*pressed) : Ref<SceneObject>();
    _pointer.lastPress = _pointer.pointerPress;
    _pointer.rawPointerPress = hit != nullptr ? Ref<SceneObject>(*hit) : Ref<SceneObject>();

    // Looked up apart from the press, so a button inside a scrolling area can take the press while
    // the area takes the drag.
    SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    _pointer.pointerDrag = drag != nullptr ? Ref<SceneObject>(*drag) : Ref<SceneObject>();
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, _pointer, &IInitializePotentialDragHandler::HandleInitializePotentialDrag);
}

void EventSystem::Move() {
    UpdateHover(_pointer.pointerCurrentRaycast.object.Get());
}

void EventSystem::UpdateDrag() {
    SceneObject* drag = _pointer.pointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    if (!_pointer.dragging) {
        // Measured in a straight line from the press, not along the path. At a threshold of 10,
        // moving 6 across and 8 up is exactly 10 and starts the drag.
        const float moved = Vector2::Distance(_pointer.pressPosition, _pointer.position);
        if (_pointer.useDragThreshold && moved < _dragThreshold) {
            return;
        }
        ExecuteEvents::Execute<IBeginDragHandler>(drag, _pointer, &IBeginDragHandler::HandleBeginDrag);
        _pointer.dragging = true;
    }
    // Once the drag runs, a different object that held the press gets its pointer up now and is
    // forgotten, so `Release` sends it neither a second one nor a click.
    if (SceneObject* pressed = _pointer.pointerPress.Get(); pressed != nullptr && pressed != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, _pointer, &IPointerUpHandler::HandlePointerUp);
        _pointer.pointerPress = {};
    }
    // An object that takes both press and drag keeps its press, but dragging it costs it the
    // click.
    _pointer.eligibleForClick = false;
    ExecuteEvents::Execute<IDragHandler>(drag, _pointer, &IDragHandler::HandleDrag);
}

void EventSystem::Release(bool releasedByMouse) {
    _pressed = false;
    SceneObject* hit = _pointer.pointerCurrentRaycast.object.Get();
    SceneObject* pressed = _pointer.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, _pointer, &IPointerUpHandler::HandlePointerUp);
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the pointer to be released over the same handler that took the press, with no
    // drag in between; sliding off the object before letting go cancels it. The click follows the
    // pointer up.
    if (pressed != nullptr && pressed == clickHandler && _pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, _pointer, &IPointerClickHandler::HandlePointerClick);
    }
    if (SceneObject* drag = _pointer.pointerDrag.Get(); drag != nullptr && _pointer.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, _pointer, &IEndDragHandler::HandleEndDrag);
    }
    // Cleared after the handlers, which may still read these fields. `lastPress`, `clickTime` and
    // `clickCount` stay, because the next press needs them to count repeated taps.
    _pointer.pointerPress = {};
    _pointer.rawPointerPress = {};
    _pointer.pointerDrag = {};
    _pointer.dragging = false;
    _pointer.eligibleForClick = false;
    // A mouse goes on hovering where it was released, but a lifted finger is nowhere, so
    // everything it had entered gets an exit.
    if (!releasedByMouse) {
        UpdateHover(nullptr);
    }
}

void EventSystem::Scroll() {
    // Starts at the object under the pointer and climbs, so scrolling over a child reaches a
    // parent that handles it.
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(_pointer.pointerCurrentRaycast.object.Get(), _pointer,
                                                    &IScrollHandler::HandleScroll);
}

} // namespace engine
