#pragma once

#include <memory>

#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/canvas/IRectTriggerHandler.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/screens/gallery/GalleryItemState.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace stowly::gallery {

class ContentLoader;
class ContentLoaderOperation;

/// One page of the gallery: it loads its content through the shared loader while its trigger meets the viewport's
/// (tagged "Viewport") and frees it a second after it left, so that scrolling back and forth keeps what it showed.
/// A page that goes inactive (the gallery closes) frees its content and forgets a load in progress, so that it loads
/// afresh next time. Main thread only.
class GalleryItem : public engine::Component, public engine::IRectTriggerHandler {
public:
    /// Game seconds a page waits, once its turn came, before it loads; and after it left before it frees.
    static constexpr float LoadingDelay = 0.2f;
    static constexpr float UnloadingDelay = 1.0f;
    /// The tag of the viewport's trigger.
    static constexpr const char* ViewportTag = "Viewport";

    static void Describe(engine::TypeBuilder<GalleryItem>& type);

    /// Joins the loader (owned by a `shared_ptr`); a page whose loader is gone loads nothing.
    virtual void Initialize(ContentLoader& contentLoader);
    /// Queues the load, or keeps a photo that was about to be freed.
    void LoadContent();
    /// Drops a queued load, or frees the content after `UnloadingDelay`.
    void UnloadContent();
    GalleryItemState State() const { return _state; }
    void SetState(GalleryItemState state);

    void HandleRectTriggerEnter(engine::RectTrigger& other) override;
    void HandleRectTriggerExit(engine::RectTrigger& other) override;

protected:
    virtual void OnStateChanged(GalleryItemState state);
    virtual engine::Routine LoadContentRoutine() = 0;
    virtual engine::Routine UnloadContentRoutine() = 0;
    /// Frees the content at once: the page's object is going inactive, where no routine can run.
    virtual void DropContent() = 0;

    void HandleDisabled() override;

private:
    static engine::Routine LoadRoutine(engine::Ref<GalleryItem> self);
    static engine::Routine UnloadRoutine(engine::Ref<GalleryItem> self, bool wasLoaded);

    engine::RoutineHandle _routine;
    GalleryItemState _state = GalleryItemState::None;
    std::shared_ptr<ContentLoaderOperation> _operation;
    std::weak_ptr<ContentLoader> _contentLoader;
};

} // namespace stowly::gallery
