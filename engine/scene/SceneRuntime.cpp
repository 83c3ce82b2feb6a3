/*
 * Turns changes in object activity into component hooks, and runs the per-frame hooks from four
 * lists sorted by creation sequence. RefreshActivity notes the objects that flipped and lets
 * RefreshComponent compare each of their components with its wanted state; a newly enabled
 * component enters the lists that the frame steps walk later. Destruction goes in phases: flags at
 * the request, the last hooks while the tree is still whole, then the release of memory. Hooks may
 * call back into this code, so flags are set before a hook runs, and the change and destruction
 * queues pair their pointers with a LifetimeId that is checked before use. Everything shares the
 * one State behind GetState, without locks.
 */
#include "engine/scene/SceneRuntime.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The components that one hook runs on, in order of creation. Entries are only nulled while the list is walked and
/// additions wait aside, so a hook may enable, disable or destroy anything; disabled components leave the list lazily,
/// at the next compaction, which keeps steady frames free of allocation.
class SceneRuntime::HookList {
public:
    explicit HookList(unsigned char bit) : _bit(bit) {}

    // The caller must have found the bit clear in `_listed`, as ListEnabled does: nothing here
    // looks for an existing entry, and a second one would run the hook twice per frame.
    void Add(Component& component) {
        component._listed |= _bit;
        const Entry entry{&component, component._sequence};
        if (_walking) {
            _waiting.push_back(entry);
        } else {
            Insert(entry);
        }
    }

    /// Forgets `component` at once (before its memory goes).
    void Remove(Component& component) {
        // Both lists are searched because a component enabled during a walk is still in
        // `_waiting`. A nulled slot keeps its sequence number, so `_entries` stays sorted for the
        // binary search in Insert.
        for (std::vector<Entry>* entries : {&_waiting, &_entries}) {
            for (auto it = entries->rbegin(); it != entries->rend(); ++it) {
                if (it->component == &component) {
                    it->component = nullptr;
                    _dirty = true;
                }
            }
        }
        component._listed &= static_cast<unsigned char>(~_bit);
    }

    void MarkDirty() { _dirty = true; }

    /// Drops the entries for which `keep` is false. Not while walking.
    template <class Keep>
    void Compact(Keep keep) {
        // A call during a walk leaves the dirty mark set, so the work is postponed rather than
        // lost; erasing now would shift the indexes that the walk is using.
        if (!_dirty || _walking) {
            return;
        }
        std::erase_if(_entries, [&](const Entry& entry) {
            if (entry.component == nullptr) {
                return true;
            }
            if (keep(*entry.component)) {
                return false;
            }
            // With the bit cleared, ListEnabled adds the component again at its next enabling;
            // left set, it would be taken for listed and its hook would stop running.
            entry.component->_listed &= static_cast<unsigned char>(~_bit);
            return true;
        });
        _dirty = false;
    }

    /// Starts a walk over the entries present now and returns their count.
    std::size_t BeginWalk() {
        // A nested walk would end the outer one early through EndWalk, which clears `_walking` and
        // moves entries, so it is refused. This happens when a hook runs the frame step that it
        // was itself called from.
        if (_walking) {
            throw InvalidOperationError("A hook list is walked from inside its own walk.");
        }
        _walking = true;
        // The count holds until EndWalk: additions go to `_waiting`, Remove only nulls and Compact
        // refuses to work, so each index below it stays valid.
        return _entries.size();
    }
    Component* At(std::size_t index) const { return _entries[index].component; }
    void Null(std::size_t index) { _entries[index].component = nullptr; }
    /// Ends the walk, drops its first `consumed` entries and takes in the additions made meanwhile.
    void EndWalk(std::size_t consumed) {
        _walking = false;
        // Erasing must come before the insertions, since a waiting entry can have a low sequence.
        // With 4 and 9 consumed and 6 waiting, inserting first would give 4, 6, 9, and erasing two
        // entries would then lose 6 and keep 9.
        _entries.erase(_entries.begin(), _entries.begin() + static_cast<std::ptrdiff_t>(consumed));
        for (const Entry& entry : _waiting) {
            if (entry.component != nullptr) {
                Insert(entry);
            }
        }
        _waiting.clear();
    }

    // Waiting entries are counted too, so the result is also right when asked for from inside a
    // hook.
    template <class Counts>
    std::size_t CountIf(Counts counts) const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) {
            count += entry.component != nullptr && counts(*entry.component) ? 1 : 0;
        }
        for (const Entry& entry : _waiting) {
            count += entry.component != nullptr && counts(*entry.component) ? 1 : 0;
        }
        return count;
    }

private:
    struct Entry {
        Component* component;
        std::uint64_t sequence;
    };

    // New components come last, so this is an append but for a component enabled again after a compaction.
    void Insert(const Entry& entry) {
        // Keeps `_entries` in ascending sequence. With 3, 7, 9 listed, 12 is appended, while 5
        // goes through the binary search and lands before 7.
        if (_entries.empty() || _entries.back().sequence < entry.sequence) {
            _entries.push_back(entry);
            return;
        }
        const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.sequence,
                                         [](std::uint64_t sequence, const Entry& e) { return sequence < e.sequence; });
        _entries.insert(at, entry);
    }

    // This list's mask in Component::_listed. While the bit is set there, the component has an
    // entry here, live or waiting, which is what prevents duplicates.
    unsigned char _bit;
    std::vector<Entry> _entries;
    std::vector<Entry> _waiting;
    bool _walking = false;
    // Set when some entry may have to go; while it is false, Compact returns without touching the
    // entries.
    bool _dirty = false;
};

// The adapter between the frame loop and the static methods: the single instance in State is
// registered for every step that Run handles.
class SceneRuntime::System final : public FrameSystem {
public:
    void Run(FrameStep step) override;
};

struct SceneRuntime::State {
    // What `Destroy` or `Scenes::Unload` asked for, in order of the calls; exactly one pointer is set.
    struct Doomed {
        SceneObject* object = nullptr;
        Component* component = nullptr;
        Scene* scene = nullptr;
        // Taken when the request is queued. It must be checked before the pointer is used, because
        // the target may have been destroyed in the meantime by another route.
        LifetimeId id;
    };
    struct Changed {
        SceneObject* object;
        LifetimeId id;
    };

    // Unlike the three lists below it, this one is used up by each walk: RunStart drops all
    // entries it has visited, whether or not their hook ran.
    HookList start{Component::StartHookBit};
    HookList fixedUpdate{Component::FixedUpdateHookBit};
    HookList update{Component::UpdateHookBit};
    HookList lateUpdate{Component::LateUpdateHookBit};
    std::vector<void (*)(Component&)> deactivationListeners;
    std::vector<Doomed> doomed;
    std::vector<Scene*> loads;
    std::vector<Changed> changed; // a stack: each activity change works above what its callers pushed
    std::uint64_t sequence = 0;
    std::size_t objects = 0;
    std::size_t components = 0;
    System system;
};

void SceneRuntime::System::Run(FrameStep step) {
    State& state = GetState();
    switch (step) {
    case FrameStep::SceneLoads:
        RunSceneLoads();
        break;
    case FrameStep::Start:
        RunStart();
        break;
    case FrameStep::FixedUpdate:
        RunHook(state.fixedUpdate, &Component::HandleFixedUpdate, Component::FixedUpdateHookBit);
        break;
    case FrameStep::Update:
        RunHook(state.update, &Component::HandleUpdate, Component::UpdateHookBit);
        break;
    case FrameStep::LateUpdate:
        RunHook(state.lateUpdate, &Component::HandleLateUpdate, Component::LateUpdateHookBit);
        break;
    case FrameStep::EndOfFrame:
        RunEndOfFrame();
        break;
    default:
        break;
    }
}

SceneRuntime::State& SceneRuntime::GetState() {
    static State* state = new State(); // never torn down: objects may still die during static destruction
    return *state;
}

void SceneRuntime::Install() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    State& state = GetState();
    for (FrameStep step : {FrameStep::SceneLoads, FrameStep::Start, FrameStep::FixedUpdate, FrameStep::Update,
                           FrameStep::LateUpdate, FrameStep::EndOfFrame}) {
        FrameLoop::Add(step, 0, state.system);
    }
}

std::uint64_t SceneRuntime::NextSequence() {
    return ++GetState().sequence;
}

// Building ---------------------------------------------------------------------------------------------------------

SceneObject& SceneRuntime::CreateDormant(std::string name, SceneObject* parent, Scene* scene) {
    Install();
    // The parent decides the scene: when `parent` is given, `scene` is ignored, so a child cannot
    // end up in a different scene from its parent.
    Scene& home = parent != nullptr ? *parent->_scene : (scene != nullptr ? *scene : Scenes::Active());
    auto created = std::unique_ptr<SceneObject>(new SceneObject(home, std::move(name)));
    SceneObject& object = *created;
    object._dormant = true;
    if (parent != nullptr) {
        object._parent = parent;
        // A child made under an object already waiting for destruction shares its fate. With the
        // flag inherited, a later ScheduleDestroy on the child returns at once, as the parent's
        // request covers it.
        object._destroying = parent->_destroying;
        parent->_children.push_back(std::move(created));
    } else {
        home._roots.push_back(std::move(created));
    }
    return object;
}

Component& SceneRuntime::Attach(SceneObject& object, std::unique_ptr<Component> component, const ComponentType* type) {
    return object.AttachComponent(std::move(component), type);
}

void SceneRuntime::Wake(SceneObject& object) {
    if (!object._dormant) {
        return;
    }
    // The flag must go first: a dormant tree counts as inactive, so a refresh before this would
    // find nothing to activate.
    object._dormant = false;
    RefreshActivity(object);
}

bool SceneRuntime::IsDormant(const SceneObject& object) {
    return object._dormant;
}

std::size_t SceneRuntime::ObjectCount() {
    return GetState().objects;
}
std::size_t SceneRuntime::ComponentCount() {
    return GetState().components;
}
std::size_t SceneRuntime::UpdatingComponentCount() {
    // Disabled components can stay listed until a compaction, so the flags have to be tested; the
    // size of the list would be too high.
    return GetState().update.CountIf([](const Component& component) {
        return component._activeAndEnabled && !component._destroying &&
               (component._skipHooks & Component::UpdateHookBit) == 0;
    });
}
void SceneRuntime::AddDeactivationListener(void (*listener)(Component&)) {
    if (listener == nullptr) {
        throw ArgumentNullError("listener");
    }
    GetState().deactivationListeners.push_back(listener);
}

void SceneRuntime::CountObject(int delta) {
    // A negative delta works through unsigned wraparound: -1 becomes the largest std::size_t, and
    // adding it to 5 gives 4. The balance of the calls must never go below zero.
    GetState().objects += static_cast<std::size_t>(delta);
}
void SceneRuntime::CountComponent(int delta) {
    GetState().components += static_cast<std::size_t>(delta);
}

// Activity ---------------------------------------------------------------------------------------------------------

// The objects whose flag flipped are collected first and their components brought in line afterwards, parents before
// children. Each component compares what it is with what it should be, so hooks that change activity again in the
// middle (their own nested pass runs at once) leave nothing half done.
void SceneRuntime::RefreshActivity(SceneObject& object) {
    State& state = GetState();
    // Entries below `base` belong to passes further up the call stack. If this pass notes three
    // objects at 0 to 2 and a hook starts another pass, that one has base 3, works above it and
    // shrinks the stack back to 3, and this loop carries on undisturbed.
    const std::size_t base = state.changed.size();
    object.UpdateActiveInHierarchy(object.ParentActive());
    for (std::size_t i = base; i < state.changed.size(); ++i) {
        // A copy, not a reference: a nested pass may grow the vector and move its storage while
        // the hooks below run.
        const State::Changed changed = state.changed[i];
        if (!changed.id.IsAlive()) {
            continue;
        }
        // The size is read again on every turn, as a hook may add components to this object.
        for (std::size_t c = 0; c < changed.object->_components.size(); ++c) {
            RefreshComponent(*changed.object->_components[c]);
        }
    }
    state.changed.resize(base);
}

void SceneRuntime::NoteActivityChanged(SceneObject& object) {
    GetState().changed.push_back({&object, LifetimeId(object.GetLifetime())});
}

void SceneRuntime::RefreshComponent(Component& component) {
    const SceneObject& object = *component._sceneObject;
    // Creation depends only on the object being active, not on `_enabled`: a disabled component
    // gets HandleCreated now and HandleEnabled once it is enabled. Setting `_created` before the
    // call keeps a nested refresh from creating it again.
    if (!component._created && !component._dying && object._activeInHierarchy) {
        component._created = true;
        CallHook(component, &Component::HandleCreated);
    }
    // Worked out after HandleCreated and from the current flags, since that hook may have disabled
    // the component or deactivated its object; then HandleEnabled is not called.
    const bool wanted =
        component._created && component._enabled && !component._dying && component._sceneObject->_activeInHierarchy;
    if (wanted == component._activeAndEnabled) {
        return;
    }
    // Stored before either hook, so a nested refresh compares against the new state and does not
    // repeat the same hook.
    component._activeAndEnabled = wanted;
    if (wanted) {
        ListEnabled(component);
        CallHook(component, &Component::HandleEnabled);
        return;
    }
    State& state = GetState();
    // The entries stay where they are and are only marked for a later compaction, so a component
    // that is enabled again before then keeps its place.
    for (HookList* list : {&state.start, &state.fixedUpdate, &state.update, &state.lateUpdate}) {
        list->MarkDirty();
    }
    CallHook(component, &Component::HandleDisabled);
    // A dying component is left out because its teardown notifies the listeners itself, and they
    // would otherwise hear of it twice here. Merely clearing `_enabled` on an active object
    // notifies nobody.
    if (!component._dying && !component._sceneObject->_activeInHierarchy) {
        NotifyDeactivation(component);
    }
}

void SceneRuntime::NotifyDeactivation(Component& component) {
    for (auto* listener : GetState().deactivationListeners) {
        // Caught per listener, so one that throws does not keep the later ones from hearing of the
        // component.
        try {
            listener(component);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void SceneRuntime::ListEnabled(Component& component) {
    State& state = GetState();
    // HandleStarted is due once in a component's life, so a started component goes straight back
    // to the per-frame lists when enabled again.
    if (!component._started && (component._listed & Component::StartHookBit) == 0) {
        state.start.Add(component);
    }
    const std::pair<HookList*, unsigned char> lists[] = {{&state.fixedUpdate, Component::FixedUpdateHookBit},
                                                         {&state.update, Component::UpdateHookBit},
                                                         {&state.lateUpdate, Component::LateUpdateHookBit}};
    for (const auto& [list, bit] : lists) {
        // The `_listed` test covers a component disabled and enabled again before a compaction:
        // its old entry is still there and becomes valid again.
        if ((component._skipHooks & bit) == 0 && (component._listed & bit) == 0) {
            list->Add(component);
        }
    }
}

void SceneRuntime::Unlist(Component& component) {
    State& state = GetState();
    for (HookList* list : {&state.start, &state.fixedUpdate, &state.update, &state.lateUpdate}) {
        list->Remove(component);
    }
}

// Frame steps ------------------------------------------------------------------------------------------------------

void SceneRuntime::CallHook(Component& component, void (Component::*hook)()) {
    // Exceptions stop here and are logged, so one failing hook neither ends the walk nor leaves a
    // list marked as walking. The caller's flags are already set, so a hook that threw is not
    // tried again.
    try {
        (component.*hook)();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void SceneRuntime::RunSceneLoads() {
    State& state = GetState();
    if (state.loads.empty()) {
        return;
    }
    // Loads asked for by these scenes' own hooks finish next frame.
    std::vector<Scene*> loads;
    loads.swap(state.loads);
    for (Scene* scene : loads) {
        // QueueUnload can take a scene out of `state.loads` but not out of the local copy, so this
        // flag catches one that is unloaded by the hooks of a scene handled earlier in this loop.
        if (scene->_unloading) {
            continue;
        }
        scene->_loaded = true;
        Scenes::MarkLoaded(*scene);
        // The roots as loaded: a hook may move its object to another scene or add roots while they wake, which
        // must not make the walk skip the next root.
        std::vector<State::Changed> roots;
        roots.reserve(scene->_roots.size());
        for (const auto& root : scene->_roots) {
            roots.push_back({root.get(), LifetimeId(root->GetLifetime())});
        }
        for (const State::Changed& root : roots) {
            if (root.id.IsAlive()) {
                RefreshActivity(*root.object);
            }
        }
        Scenes::SceneLoaded().Raise(*scene);
    }
}

void SceneRuntime::RunStart() {
    HookList& list = GetState().start;
    const std::size_t count = list.BeginWalk();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list.At(i);
        if (component == nullptr) {
            continue;
        }
        // Off the list before the hook, so that a component enabled again later in this walk is listed anew.
        list.Null(i);
        component->_listed &= static_cast<unsigned char>(~Component::StartHookBit);
        // The flags are tested now, not when the component was listed: one disabled or marked for
        // destruction since then leaves the list without its hook. If it is enabled again
        // unstarted, ListEnabled adds it anew.
        if (component->_activeAndEnabled && !component->_started && !component->_destroying) {
            component->_started = true;
            CallHook(*component, &Component::HandleStarted);
        }
    }
    // Drops everything visited and takes in what hooks enabled during the walk; those components
    // start in the next frame's step.
    list.EndWalk(count);
}

namespace {
// Components sit apart on the heap: with many of them, fetching ahead hides that.
constexpr std::size_t HookPrefetchDistance = 16;
} // namespace

void SceneRuntime::RunHook(HookList& list, void (Component::*hook)(), unsigned char bit) {
    const std::size_t count = list.BeginWalk();
    for (std::size_t i = 0; i < count; ++i) {
        // With 20 entries, index 0 fetches entry 16 and index 3 fetches entry 19; later turns
        // fetch nothing. A null entry does no harm, since a prefetch does not fault on a bad
        // address.
        if (i + HookPrefetchDistance < count) {
            __builtin_prefetch(list.At(i + HookPrefetchDistance));
        }
        Component* component = list.At(i);
        if (component == nullptr) {
            continue;
        }
        if (!component->_activeAndEnabled || (component->_skipHooks & bit) != 0) {
            list.MarkDirty();
            continue;
        }
        if (!component->_started || component->_destroying) {
            continue; // enabled after this frame's start step, or waiting for the end of the frame
        }
        CallHook(*component, hook);
        // The skip bit may have been set during the call; testing it again lets the compaction
        // below drop the entry this frame.
        if ((component->_skipHooks & bit) != 0) {
            list.MarkDirty();
        }
    }
    // Zero entries are consumed, as these hooks run every frame. The walk has to end before
    // Compact, which does nothing while one is on.
    list.EndWalk(0);
    list.Compact(
        [bit](const Component& component) { return component._activeAndEnabled && (component._skipHooks & bit) == 0; });
}

// Destruction ------------------------------------------------------------------------------------------------------

void SceneRuntime::ScheduleDestroy(SceneObject& object) {
    if (object._destroying) {
        return;
    }
    // Only `_destroying` is set here, not `_dying`: from now on the start and per-frame hooks are
    // skipped, but the component stays enabled until the end of the frame, when HandleDisabled
    // runs.
    MarkDestroying(object, false);
    GetState().doomed.push_back({&object, nullptr, nullptr, LifetimeId(object.GetLifetime())});
}

void SceneRuntime::ScheduleDestroy(Component& component) {
    if (component._destroying) {
        return;
    }
    component._destroying = true;
    GetState().doomed.push_back({nullptr, &component, nullptr, LifetimeId(component.GetLifetime())});
}

void SceneRuntime::QueueLoad(Scene& scene) {
    GetState().loads.push_back(&scene);
}

void SceneRuntime::QueueUnload(Scene& scene) {
    State& state = GetState();
    // A scene unloaded before its load step ran must not be woken, so its pending load is
    // withdrawn.
    std::erase(state.loads, &scene);
    state.doomed.push_back({nullptr, nullptr, &scene, LifetimeId(scene.GetLifetime())});
}

void SceneRuntime::MarkDestroying(SceneObject& object, bool dying) {
    object._destroying = true;
    // The flag is only ever raised: marking again with `dying` false leaves a teardown that has
    // already begun as it is.
    object._dying = object._dying || dying;
    for (const auto& component : object._components) {
        component->_destroying = true;
        component->_dying = component->_dying || dying;
    }
    for (const auto& child : object._children) {
        MarkDestroying(*child, dying);
    }
}

// Disabling hooks of the whole tree (parents first), then for each component the deactivation listeners and
// HandleDestroyed. The tree stays in place until `Delete`.
void SceneRuntime::TearDown(SceneObject& object) {
    if (object._dying) {
        return;
    }
    // Marking the whole tree first means that no component in it can count as wanted any more, so
    // a hook run by the refresh cannot enable one again.
    MarkDestroying(object, true);
    RefreshActivity(object);
    FinishTearDown(object);
}

void SceneRuntime::FinishTearDown(SceneObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        component._dying = true;
        RefreshComponent(component); // one added by a hook of this teardown
        NotifyDeactivation(component);
        // A component whose object was never active got no HandleCreated, so it gets no
        // HandleDestroyed either; the listeners are still told.
        if (component._created) {
            CallHook(component, &Component::HandleDestroyed);
        }
    }
    // By index, with the size read each time, because the hooks above may add children. Such a
    // child is marked and torn down here like the others.
    for (std::size_t i = 0; i < object._children.size(); ++i) {
        SceneObject& child = *object._children[i];
        child._dying = true;
        FinishTearDown(child);
    }
}

void SceneRuntime::TearDown(Component& component) {
    if (component._dying) {
        return;
    }
    component._destroying = true;
    component._dying = true;
    RefreshComponent(component);
    NotifyDeactivation(component);
    if (component._created) {
        CallHook(component, &Component::HandleDestroyed);
    }
}

// Roots that hooks add or move while the scene goes are caught by scanning again until every root is dying.
void SceneRuntime::TearDown(Scene& scene) {
    // The loop ends after a full pass that finds nothing to tear down. One pass is not enough: if
    // a hook moves a root away, the later ones shift down an index and one can be skipped.
    bool tore = true;
    while (tore) {
        tore = false;
        for (std::size_t i = 0; i < scene._roots.size(); ++i) {
            if (!scene._roots[i]->_dying) {
                TearDown(*scene._roots[i]);
                tore = true;
            }
        }
    }
}

void SceneRuntime::Delete(SceneObject& object) {
    auto& siblings = object.SiblingList();
    const auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [&object](const std::unique_ptr<SceneObject>& entry) { return entry.get() == &object; });
    if (it == siblings.end()) {
        return;
    }
    // Ownership moves to a local first, so the destructor runs on return, when the sibling list no
    // longer holds the object. Erasing directly would run it in the middle of changing that list.
    const std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
}

void SceneRuntime::Delete(Component& component) {
    auto& components = component._sceneObject->_components;
    const auto it =
        std::find_if(components.begin(), components.end(),
                     [&component](const std::unique_ptr<Component>& entry) { return entry.get() == &component; });
    if (it == components.end()) {
        return;
    }
    const std::unique_ptr<Component> owned = std::move(*it);
    components.erase(it);
}

void SceneRuntime::CompactLists() {
    State& state = GetState();
    state.start.Compact([](const Component& c) { return c._activeAndEnabled && !c._started; });
    const std::pair<HookList*, unsigned char> lists[] = {{&state.fixedUpdate, Component::FixedUpdateHookBit},
                                                         {&state.update, Component::UpdateHookBit},
                                                         {&state.lateUpdate, Component::LateUpdateHookBit}};
    for (const auto& [list, bit] : lists) {
        list->Compact([bit](const Component& c) { return c._activeAndEnabled && (c._skipHooks & bit) == 0; });
    }
}

void SceneRuntime::RunEndOfFrame() {
    State& state = GetState();
    if (state.doomed.empty()) {
        return;
    }
    // Hooks that run here may destroy more: the list grows while it is walked, and everything goes this frame.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) {
        // Copied because the hooks below may queue more requests, and growing the vector would
        // leave a reference dangling.
        const State::Doomed doomed = state.doomed[i];
        if (!doomed.id.IsAlive()) {
            continue;
        }
        if (doomed.scene != nullptr) {
            TearDown(*doomed.scene);
        } else if (doomed.object != nullptr) {
            TearDown(*doomed.object);
        } else {
            TearDown(*doomed.component);
        }
    }
    // Has to sit between the two passes: torn-down components are no longer active, so this drops
    // their entries before the pointers in them go stale.
    CompactLists();
    // Destructors must not destroy; should one, its request waits for the next frame.
    const std::size_t count = state.doomed.size();
    std::vector<std::string> unloaded;
    for (std::size_t i = 0; i < count; ++i) {
        const State::Doomed doomed = state.doomed[i];
        // Asked again, as an earlier deletion in this loop may have taken this target along, for
        // example a component queued before its object's owner was queued and freed.
        if (!doomed.id.IsAlive()) {
            continue;
        }
        if (doomed.scene != nullptr) {
            unloaded.push_back(Scenes::Drop(*doomed.scene));
        } else if (doomed.object != nullptr) {
            Delete(*doomed.object);
        } else {
            Delete(*doomed.component);
        }
    }
    state.doomed.erase(state.doomed.begin(), state.doomed.begin() + static_cast<std::ptrdiff_t>(count));
    // Raised last, from names saved before the scenes went, so handlers run when the queue is
    // consistent again; what they destroy waits for the next end of frame.
    for (const std::string& name : unloaded) {
        Scenes::SceneUnloaded().Raise(name);
    }
}

void SceneRuntime::DestroyObjectNow(SceneObject& object) {
    TearDown(object);
    object.VisitDepthFirst(true, [](const SceneObject& visited) {
        // The lists cannot wait for a compaction here: this may run inside a walk, where Compact
        // does nothing, and the memory goes right after. Remove nulls the entries at once, and the
        // walk skips them.
        for (const auto& component : visited._components) {
            Unlist(*component);
        }
        return true;
    });
    Delete(object);
}

// The order matters: the hooks need the component in place, and its entries must be gone before
// its memory is. A request already queued for it is later skipped through its LifetimeId.
void SceneRuntime::DestroyComponentNow(Component& component) {
    TearDown(component);
    Unlist(component);
    Delete(component);
}

} // namespace engine
