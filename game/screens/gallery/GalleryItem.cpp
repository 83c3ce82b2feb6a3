/*
 * Moves a gallery page through its load states as its trigger meets or leaves the viewport's.
 * Entering calls LoadContent, which queues LoadRoutine with the shared loader; leaving calls
 * UnloadContent, which withdraws that operation and, where something may need freeing, runs
 * UnloadRoutine on the page itself. Subclasses supply the actual loading and freeing, and hear of
 * each change through OnStateChanged. `_operation` tracks the work given to the loader and
 * `_routine` the page's own unloading, so a change of direction first stops what is under way.
 */
#include "game/screens/gallery/GalleryItem.h"

#include "engine/async/Routines.h"
#include "engine/canvas/RectTrigger.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/gallery/ContentLoader.h"
#include "game/screens/gallery/ContentLoaderOperation.h"

namespace stowly::gallery {

void DescribeEnum(engine::EnumBuilder<GalleryItemState>& type) {
    type.Value("None", GalleryItemState::None)
        .Value("WaitForLoading", GalleryItemState::WaitForLoading)
        .Value("Loading", GalleryItemState::Loading)
        .Value("Loaded", GalleryItemState::Loaded)
        .Value("WaitForUnloading", GalleryItemState::WaitForUnloading)
        .Value("Unloading", GalleryItemState::Unloading)
        .Value("Unloaded", GalleryItemState::Unloaded);
}

void GalleryItem::Describe(engine::TypeBuilder<GalleryItem>& /*type*/) {}

// Held weakly, so a page does not keep the loader alive; each use locks it first.
void GalleryItem::Initialize(ContentLoader& contentLoader) {
    _contentLoader = contentLoader.weak_from_this();
}

void GalleryItem::SetState(GalleryItemState state) {
    _state = state;
    OnStateChanged(state);
}

void GalleryItem::OnStateChanged(GalleryItemState /*state*/) {}

void GalleryItem::LoadContent() {
    if (_state == GalleryItemState::WaitForLoading || _state == GalleryItemState::Loading ||
        _state == GalleryItemState::Loaded) {
        return;
    }
    // Stops a pending UnloadRoutine, which would otherwise go on to free the content this call
    // wants to keep or load.
    engine::Routines::Stop(std::exchange(_routine, {}));
    // The content is still there during the unloading delay, so a page that returns within that
    // second is Loaded again without queuing.
    if (_state == GalleryItemState::WaitForUnloading) {
        SetState(GalleryItemState::Loaded);
        return;
    }
    const auto loader = _contentLoader.lock();
    if (loader == nullptr) {
        return;
    }
    SetState(GalleryItemState::WaitForLoading);
    _operation = loader->Enqueue([self = engine::Ref<GalleryItem>(*this)] { return LoadRoutine(self); });
}

// Static with a Ref, since the page can be destroyed during either wait; the Ref is tested after
// each one.
engine::Routine GalleryItem::LoadRoutine(engine::Ref<GalleryItem> self) {
    co_await engine::Routines::Seconds(LoadingDelay);
    if (!self) {
        co_return;
    }
    self->SetState(GalleryItemState::Loading);
    co_await self->LoadContentRoutine();
    if (!self) {
        co_return;
    }
    self->SetState(GalleryItemState::Loaded);
    self->_operation = nullptr;
}

void GalleryItem::UnloadContent() {
    if (_state == GalleryItemState::None || _state == GalleryItemState::WaitForUnloading ||
        _state == GalleryItemState::Unloading || _state == GalleryItemState::Unloaded) {
        return;
    }
    engine::Routines::Stop(std::exchange(_routine, {}));
    if (auto operation = std::exchange(_operation, nullptr)) {
        if (const auto loader = _contentLoader.lock()) {
            loader->Dequeue(operation);
        } else {
            // With the loader gone there is no queue to leave, so the operation is stopped
            // directly.
            operation->Stop();
        }
    }
    // Nothing was read yet, so the page skips UnloadRoutine. A page caught in Loading does run it,
    // but without the delay.
    if (_state == GalleryItemState::WaitForLoading) {
        SetState(GalleryItemState::Unloaded);
        return;
    }
    const bool wasLoaded = _state == GalleryItemState::Loaded;
    // An inactive page starts no routine and keeps its state here; HandleDisabled does the
    // freeing.
    if (GetSceneObject().ActiveInHierarchy()) {
        _routine = engine::Routines::Start(*this, UnloadRoutine(engine::Ref<GalleryItem>(*this), wasLoaded));
    }
}

engine::Routine GalleryItem::UnloadRoutine(engine::Ref<GalleryItem> self, bool wasLoaded) {
    if (wasLoaded) {
        self->SetState(GalleryItemState::WaitForUnloading);
        co_await engine::Routines::Seconds(UnloadingDelay);
        if (!self) {
            co_return;
        }
    }
    self->SetState(GalleryItemState::Unloading);
    co_await self->UnloadContentRoutine();
    if (self) {
        self->SetState(GalleryItemState::Unloaded);
    }
}

void GalleryItem::HandleDisabled() {
    engine::Routines::Stop(std::exchange(_routine, {}));
    if (auto operation = std::exchange(_operation, nullptr)) {
        if (const auto loader = _contentLoader.lock()) {
            loader->Dequeue(operation);
        } else {
            operation->Stop();
        }
    }
    switch (_state) {
    case GalleryItemState::WaitForLoading:
    case GalleryItemState::Loading:
    case GalleryItemState::Loaded:
    case GalleryItemState::WaitForUnloading:
    case GalleryItemState::Unloading:
        // Freed before the state changes, and Unloaded lets a later LoadContent start afresh.
        DropContent();
        SetState(GalleryItemState::Unloaded);
        break;
    default:
        break;
    }
}

void GalleryItem::HandleRectTriggerEnter(engine::RectTrigger& other) {
    if (other.GetSceneObject().CompareTag(ViewportTag)) {
        LoadContent();
    }
}

void GalleryItem::HandleRectTriggerExit(engine::RectTrigger& other) {
    if (other.GetSceneObject().CompareTag(ViewportTag)) {
        UnloadContent();
    }
}

} // namespace stowly::gallery
