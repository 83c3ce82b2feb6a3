#pragma once

#include <memory>

#include "engine/assets/AssetRef.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "toolkit/input/IBackButtonHandler.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class RectTrigger;
class ScrollRect;
class Template;
class Text;
template <class T>
class TypeBuilder;
} // namespace engine
namespace quillora::ui {
class QuillButton;
class ScrollRectGridSnapping;
} // namespace quillora::ui

namespace stowly {
class LevelSettings;
}

namespace stowly::gallery {

class ContentLoader;
class LevelItem;

/// The city screen's book of finished rooms: one page with the photo of every completed main level, loaded only
/// near the visible page, and a button that replays the room shown. The pages scroll sideways and come to rest on a
/// whole page (`ScrollRectGridSnapping`). The city screen calls `Initialize` once its scene
/// loaded, then `Hide(false)`, opens it with `Show` and starts the level that `ReplayClicked` names. Main thread only.
class GalleryController final : public engine::Component, public quillora::IBackButtonHandler {
public:
    /// Real seconds of the slide and fade in and out.
    static constexpr float AnimationDuration = 0.3f;
    /// Units below its place where the book slides from and to.
    static constexpr float BookSlideDistance = 1920.0f;

    /// Stored as "_levelItemTemplate", "_rootCanvasGroup", "_shade", "_bookRoot", "_scroll", "_scrollSnapping",
    /// "_viewportCollider", "_closeButton", "_replayButton", "_rewardText".
    static void Describe(engine::TypeBuilder<GalleryController>& type);

    GalleryController();
    ~GalleryController() override;

    /// Builds a page per completed main level, snaps to the first and leaves the panel inactive.
    void Initialize();
    /// Makes a page for `level` under the scroll content.
    LevelItem* CreateLevelItem(std::shared_ptr<LevelSettings> level);
    /// Slides the book in; the panel takes input once it arrived.
    void Show();
    /// Slides the book out, or deactivates the panel at once.
    void Hide(bool animate);
    void OnCloseButtonClicked();
    /// Raises `ReplayClicked` with the level of the page shown; a page index outside the pages or a page without a
    /// level logs an error and leaves the panel usable.
    void OnReplayButtonClicked();
    /// Hides the panel; swallowed while it slides.
    void OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) override;

    /// The page shown now: the whole-page index nearest the scroll position.
    int CurrentPageIndex() const;
    /// The pages in order.
    int PageCount() const;
    LevelItem* Page(int index) const;
    bool IsInteractable() const;
    ContentLoader* GetContentLoader() const { return _contentLoader.get(); }

    /// The player asked to replay that level; raised with a level that exists.
    engine::Event<const std::shared_ptr<LevelSettings>&> ReplayClicked;

protected:
    void HandleEnabled() override;
    void HandleDestroyed() override;

private:
    void SetInteractable(bool interactable);
    void KillTweens();
    void RemoveBackHandler();
    /// The book's anchored position to `to` (out-expo) on real time, owned by and tagged with the controller.
    engine::Tween SlideBook(engine::RectTransform& book, const engine::Vector2& to);

    engine::AssetRef<engine::Template> _levelItemTemplate;
    engine::Ref<engine::CanvasGroup> _rootCanvasGroup;
    engine::Ref<engine::Image> _shade;
    engine::Ref<engine::RectTransform> _bookRoot;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<quillora::ui::ScrollRectGridSnapping> _scrollSnapping;
    engine::Ref<engine::RectTrigger> _viewportCollider;
    engine::Ref<quillora::ui::QuillButton> _closeButton;
    engine::Ref<quillora::ui::QuillButton> _replayButton;
    engine::Ref<engine::Text> _rewardText;

    std::shared_ptr<ContentLoader> _contentLoader;
    engine::Color _shadeColor;
    engine::Vector2 _bookAnchoredPosition;
    bool _backHandlerAdded = false;
};

} // namespace stowly::gallery
