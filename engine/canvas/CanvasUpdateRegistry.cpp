/*
 * Once per frame, carries canvases, layout groups and dirty graphics through a fixed sequence that
 * ends with each live canvas's refresh. Components put themselves into lists held in one shared
 * state, as raw pointers paired with lifetime ids, and the passes test the id before they follow
 * the pointer. Canvases and groups stay listed until they unregister or die, while a queued
 * graphic leaves the queue when its round runs.
 */
#include "engine/canvas/CanvasUpdateRegistry.h"

#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

template <class T>
struct Entry {
    // Does not own the target; follow it only while `id` is alive.
    T* target;
    LifetimeId id;
};

struct RegistryState {
    std::vector<Entry<Canvas>> canvases;
    std::vector<Entry<Graphic>> graphics;
    std::vector<Entry<Graphic>> graphicsScratch;
    std::vector<Entry<LayoutGroup>> groups;
    bool installed = false;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

template <class T>
void Remove(std::vector<Entry<T>>& list, T& target) {
    std::erase_if(list, [&target](const Entry<T>& entry) { return entry.target == &target; });
}

class CanvasFrameSystem final : public FrameSystem {
public:
    void Run(FrameStep) override { CanvasUpdateRegistry::PerformUpdate(); }
};

void PlaceCanvases(RegistryState& state) {
    for (const auto& entry : state.canvases) {
        if (entry.id.IsAlive() && entry.target->IsRootCanvas()) {
            entry.target->PlaceOnScreen();
        }
    }
}

// Loops by index and reads the size afresh, so the loop stays valid when `CheckChildren` registers
// a group and the vector reallocates; a group added this way is checked in the same pass.
void CheckLayoutGroups(RegistryState& state) {
    for (std::size_t i = 0; i < state.groups.size(); ++i) {
        if (state.groups[i].id.IsAlive()) {
            state.groups[i].target->CheckChildren();
        }
    }
}

void RebuildGraphics(RegistryState& state) {
    // Rebuilding may dirty other graphics (a text that resizes its parent): those go into the next round.
    constexpr int MaxRounds = 4;
    // A graphic that queues itself again in each rebuild runs four times, then waits in the queue
    // for the next frame instead of looping forever.
    for (int round = 0; round < MaxRounds && !state.graphics.empty(); ++round) {
        // After the swap, `QueueGraphic` appends to the other vector, so the one being iterated
        // never changes. Clearing it afterwards keeps its capacity for later frames.
        state.graphicsScratch.swap(state.graphics);
        for (const auto& entry : state.graphicsScratch) {
            if (entry.id.IsAlive()) {
                entry.target->Rebuild();
            }
        }
        state.graphicsScratch.clear();
    }
}

void RefreshCanvases(RegistryState& state) {
    for (const auto& entry : state.canvases) {
        if (entry.id.IsAlive()) {
            entry.target->Refresh();
        }
    }
}

} // namespace

void CanvasUpdateRegistry::Install() {
    RegistryState& state = State();
    if (!state.installed) {
        static CanvasFrameSystem system;
        FrameLoop::Add(FrameStep::LateUpdate, LayoutOrder, system);
        state.installed = true;
    }
}

void CanvasUpdateRegistry::RegisterCanvas(Canvas& canvas) {
    Install();
    // Removing first keeps one entry per canvas and moves a canvas that registers again to the
    // end.
    UnregisterCanvas(canvas);
    State().canvases.push_back({&canvas, LifetimeId(canvas.GetLifetime())});
}

void CanvasUpdateRegistry::UnregisterCanvas(Canvas& canvas) {
    Remove(State().canvases, canvas);
}

void CanvasUpdateRegistry::QueueGraphic(Graphic& graphic) {
    State().graphics.push_back({&graphic, LifetimeId(graphic.GetLifetime())});
}

void CanvasUpdateRegistry::RegisterLayoutGroup(LayoutGroup& group) {
    UnregisterLayoutGroup(group);
    State().groups.push_back({&group, LifetimeId(group.GetLifetime())});
}

void CanvasUpdateRegistry::UnregisterLayoutGroup(LayoutGroup& group) {
    Remove(State().groups, group);
}

void CanvasUpdateRegistry::PerformUpdate() {
    RegistryState& state = State();
    std::erase_if(state.canvases, [](const auto& entry) { return !entry.id.IsAlive(); });
    std::erase_if(state.groups, [](const auto& entry) { return !entry.id.IsAlive(); });
    // The order matters: layouts need placed canvases, meshes need final sizes, and the refresh
    // comes last to pick up what this frame rebuilt.
    PlaceCanvases(state);
    CheckLayoutGroups(state);
    LayoutRebuilder::RebuildMarked();
    RebuildGraphics(state);
    RefreshCanvases(state);
}

std::size_t CanvasUpdateRegistry::CanvasCount() {
    return State().canvases.size();
}

// An index past the end throws `std::out_of_range`.
Canvas& CanvasUpdateRegistry::CanvasAt(std::size_t index) {
    return *State().canvases.at(index).target;
}

} // namespace engine
