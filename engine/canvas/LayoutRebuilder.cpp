/*
 * Collects layout roots that need work and runs them in four passes over the object tree.
 * MarkLayoutForRebuild climbs from a changed rectangle to its root and queues it once;
 * RebuildMarked drains the queue through ForceRebuildLayoutImmediate. The queue, the nesting depth
 * and the counter live in one static state shared by all calls.
 */
#include "engine/canvas/LayoutRebuilder.h"

#include <vector>

#include "engine/canvas/ILayoutElement.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Lifetime.h"

namespace engine {
namespace {

// The pointer may be followed only after the id reports alive, since the rectangle can be
// destroyed between marking and rebuilding.
struct Marked {
    RectTransform* rect;
    LifetimeId id;
};

// RebuildMarked iterates `running` while `marked` is free to take new entries. `depth` is a count
// and not a flag, so a rebuild started inside another one does not lift the ban on marking when it
// ends.
struct RebuilderState {
    std::vector<Marked> marked;
    std::vector<Marked> running;
    std::uint64_t rebuilds = 0;
    int depth = 0;
};

RebuilderState& State() {
    static RebuilderState state;
    return state;
}

template <class T>
bool HasEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<const T*>(component.get()) != nullptr && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// Children come before the object's own components, so a group can total up sizes its children
// have already refreshed.
void CalculateInputs(const SceneObject& object, bool horizontal) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.ActiveInHierarchy()) {
            CalculateInputs(child, horizontal);
        }
    }
    for (const auto& component : object.Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (element != nullptr && component->IsActiveAndEnabled()) {
            horizontal ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
        }
    }
}

void RunControllers(const SceneObject& object, bool horizontal, bool selfControllers) {
    for (const auto& component : object.Components()) {
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (controller == nullptr || !component->IsActiveAndEnabled()) {
            continue;
        }
        if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) == selfControllers) {
            horizontal ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
        }
    }
}

// Self controllers go first, so the object's own size is settled before its other controllers
// divide it among the children. The descent comes last because children depend on the rectangles
// set here.
void SetLayout(const SceneObject& object, bool horizontal) {
    RunControllers(object, horizontal, true);
    RunControllers(object, horizontal, false);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (child.ActiveInHierarchy()) {
            SetLayout(child, horizontal);
        }
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    RebuilderState& state = State();
    const SceneObject& object = rect.GetSceneObject();
    ++state.depth;
    CalculateInputs(object, true);
    SetLayout(object, true);
    CalculateInputs(object, false);
    SetLayout(object, false);
    --state.depth;
    ++state.rebuilds;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RebuilderState& state = State();
    if (state.depth > 0) {
        return;
    }
    // Climbs while each parent has an enabled layout group and stops at the first that has none.
    // For a row inside a column inside a plain panel, a change in the row marks the column.
    RectTransform* root = &rect;
    for (RectTransform* parent = rect.ParentRectTransform(); parent != nullptr;
         parent = parent->ParentRectTransform()) {
        if (!HasEnabled<ILayoutGroup>(parent->GetSceneObject())) {
            break;
        }
        root = parent;
    }
    // With no group above and no enabled controller on the object itself, there is nothing to lay
    // out.
    if (root == &rect && !HasEnabled<ILayoutController>(rect.GetSceneObject())) {
        return;
    }
    for (const Marked& marked : state.marked) {
        // The id check matters when a new rectangle gets a destroyed one's address: the stale
        // entry must not pass for the new mark.
        if (marked.rect == root && marked.id.IsAlive()) {
            return;
        }
    }
    state.marked.push_back({root, LifetimeId(root->GetLifetime())});
}

void LayoutRebuilder::RebuildMarked() {
    RebuilderState& state = State();
    // A layout may size a rectangle whose own layout then needs a pass: a few rounds settle nested fitters.
    constexpr int MaxRounds = 4;
    for (int round = 0; round < MaxRounds && !state.marked.empty(); ++round) {
        // Takes the whole queue and leaves the emptied buffer in its place. Marks still queued
        // after the last round wait for the next call.
        state.running.swap(state.marked);
        for (const Marked& marked : state.running) {
            if (marked.id.IsAlive() && marked.rect->GetSceneObject().ActiveInHierarchy()) {
                ForceRebuildLayoutImmediate(*marked.rect);
            }
        }
        state.running.clear();
    }
}

std::uint64_t LayoutRebuilder::RebuildCount() {
    return State().rebuilds;
}

} // namespace engine
