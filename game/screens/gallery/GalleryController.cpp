/*
 * Shows finished levels as pages of a book and reports which one the player wants to replay.
 * Initialize builds the pages once and leaves the object inactive; Show and Hide then slide the
 * book and fade the shade, with input off while anything moves. Activating the object starts the
 * content loader's loop through HandleEnabled. All tweens carry the controller's own tag, so each
 * new Show or Hide first stops the one before. The replay button turns the snapped scroll position
 * into a page index and raises ReplayClicked with that page's level.
 */
#include "game/screens/gallery/GalleryController.h"

#include <fmt/format.h>

#include "engine/async/Routines.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTrigger.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/hosting/AppHost.h"
#include "game/records/GameSettings.h"
#include "game/records/LevelSettings.h"
#include "game/records/gallery/GalleryUtils.h"
#include "game/screens/ScreenMotion.h"
#include "game/screens/gallery/ContentLoader.h"
#include "game/screens/gallery/LevelItem.h"
#include "toolkit/input/BackButtonPressedEventResult.h"
#include "toolkit/input/IBackButtonPressedEventArgs.h"
#include "toolkit/input/UserInputService.h"
#include "toolkit/input/UserInputServiceExtensions.h"
#include "ui/controls/QuillButton.h"
#include "ui/controls/ScrollRectGridSnapping.h"

namespace stowly::gallery {
namespace {

// Asks for the service only while an app host exists, since HandleDestroyed also gets here during
// teardown.
quillora::IUserInputService* InputService() {
    return vantor::AppHost::Instance() != nullptr ? quillora::UserInputService::Instance() : nullptr;
}

engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

} // namespace

void GalleryController::Describe(engine::TypeBuilder<GalleryController>& type) {
    type.Field("_levelItemTemplate", &GalleryController::_levelItemTemplate);
    type.Field("_rootCanvasGroup", &GalleryController::_rootCanvasGroup);
    type.Field("_shade", &GalleryController::_shade);
    type.Field("_bookRoot", &GalleryController::_bookRoot);
    type.Field("_scroll", &GalleryController::_scroll);
    type.Field("_scrollSnapping", &GalleryController::_scrollSnapping);
    type.Field("_viewportCollider", &GalleryController::_viewportCollider);
    type.Field("_closeButton", &GalleryController::_closeButton);
    type.Field("_replayButton", &GalleryController::_replayButton);
    type.Field("_rewardText", &GalleryController::_rewardText);
}

GalleryController::GalleryController() = default;
GalleryController::~GalleryController() = default;

// Must run before the first Show, and once only: each run would add the pages again. The object is
// active just for the setup; _contentLoader is still null at that first activation, so
// HandleEnabled starts no loop then.
void GalleryController::Initialize() {
    GetSceneObject().SetActive(true);
    engine::ScrollRect* scroll = _scroll.Get();
    if (engine::RectTrigger* viewport = _viewportCollider.Get()) {
        // The viewport trigger stays off until the pages are created, laid out and snapped to the
        // first cell.
        viewport->SetEnabled(false);
        if (scroll != nullptr && scroll->Viewport() != nullptr) {
            viewport->SetSize(scroll->Viewport()->GetRect().Size());
        }
        viewport->SetOffset(engine::Vector2());
    }
    const auto settings = GameSettings::Instance();
    if (_rewardText && settings != nullptr) {
        // A reward of 50 gems reads "+50".
        _rewardText->SetText(fmt::format("+{}", settings->LevelReplayAdditionalReward().Gems()));
    }
    if (_closeButton) {
        _closeButton->OnClick.Subscribe(*this, &GalleryController::OnCloseButtonClicked);
    }
    if (_replayButton) {
        _replayButton->OnClick.Subscribe(*this, &GalleryController::OnReplayButtonClicked);
    }
    _contentLoader = std::make_shared<ContentLoader>(*this);
    if (_shade) {
        // The shade's colour and the book's position are remembered at rest, because Show and Hide
        // change both; reading them during a slide would store a wrong resting place.
        _shadeColor = _shade->GetColor();
    }
    if (_bookRoot) {
        _bookAnchoredPosition = _bookRoot->AnchoredPosition();
    }
    for (const auto& level : GalleryUtils::GetCompletedLevels()) {
        CreateLevelItem(level);
    }
    if (scroll != nullptr && scroll->Content() != nullptr) {
        // The layout has to be current before the snapping measures its grid, and the grid before
        // it snaps to the first cell.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scroll->Content());
    }
    if (quillora::ui::ScrollRectGridSnapping* snapping = _scrollSnapping.Get()) {
        snapping->UpdateGridDimensions();
        snapping->SnapToCell(engine::Vector2Int(0, 0), false);
    }
    // With no finished room there is nothing to replay.
    if (_replayButton) {
        _replayButton->GetSceneObject().SetActive(PageCount() > 0);
    }
    if (engine::RectTrigger* viewport = _viewportCollider.Get()) {
        viewport->SetEnabled(true);
    }
    GetSceneObject().SetActive(false);
}

// Adds one page at the end of the scroll content, so page order follows the order of the completed
// levels. On failure it logs and returns null, and Initialize goes on with the next level.
LevelItem* GalleryController::CreateLevelItem(std::shared_ptr<LevelSettings> level) {
    engine::ScrollRect* scroll = _scroll.Get();
    const auto pageTemplate = _levelItemTemplate.Load();
    if (scroll == nullptr || scroll->Content() == nullptr || pageTemplate == nullptr) {
        engine::Log::Error("The gallery has no page template or scroll content.");
        return nullptr;
    }
    engine::SceneObject& page = pageTemplate->Instantiate(&scroll->Content()->GetSceneObject());
    auto* item = page.GetComponent<LevelItem>();
    if (item == nullptr) {
        engine::Log::Error("The gallery's page template has no LevelItem.");
        return nullptr;
    }
    item->Initialize(*_contentLoader, std::move(level));
    return item;
}

void GalleryController::HandleEnabled() {
    if (_contentLoader != nullptr) {
        // Runs at every activation, because deactivating the object ends its routines; queued
        // loads stay in the loader and continue with the new loop.
        engine::Routines::Start(*this, ContentLoader::Proc(_contentLoader));
    }
}

void GalleryController::SetInteractable(bool interactable) {
    if (_rootCanvasGroup) {
        _rootCanvasGroup->SetInteractable(interactable);
    }
}

bool GalleryController::IsInteractable() const {
    // A missing canvas group counts as not interactable, so back presses then close nothing.
    return GetSceneObject().ActiveInHierarchy() && _rootCanvasGroup && _rootCanvasGroup->Interactable();
}

void GalleryController::KillTweens() {
    engine::Tweens::Kill(TagOf(this));
}

void GalleryController::Show() {
    // Cancels a Hide still in progress, whose completion would switch the object off again.
    KillTweens();
    // The flag keeps the handler registered once, even when Show is called twice or during a Hide.
    if (quillora::IUserInputService* service = InputService(); service != nullptr && !_backHandlerAdded) {
        quillora::UserInputServiceExtensions::AddBackButtonHandler(*service,
                                                                   engine::Ref<quillora::IBackButtonHandler>(this));
        _backHandlerAdded = true;
    }
    GetSceneObject().SetActive(true);
    SetInteractable(false);
    const engine::Ref<GalleryController> self(*this);
    if (engine::Image* shade = _shade.Get()) {
        // Only the alpha is animated, from 0 to its resting value; the other channels keep the
        // scene's colour.
        engine::Color start = _shadeColor;
        start.a = 0.0f;
        shade->SetColor(start);
        ScreenMotion::FadeColor(*shade, *this, _shadeColor.a, AnimationDuration, engine::Ease::OutExpo)
            .SetId(TagOf(this));
    }
    if (engine::RectTransform* book = _bookRoot.Get()) {
        // Always starts from the same place below the resting position, wherever an interrupted
        // slide left the book.
        book->SetAnchoredPosition(_bookAnchoredPosition - engine::Vector2(0.0f, BookSlideDistance));
        SlideBook(*book, _bookAnchoredPosition).OnComplete([self] {
            if (self) {
                self->SetInteractable(true);
            }
        });
    } else {
        // With no book there is no slide to wait for, so input opens at once.
        SetInteractable(true);
    }
}

void GalleryController::Hide(bool animate) {
    KillTweens();
    SetInteractable(false);
    if (!animate) {
        GetSceneObject().SetActive(false);
        RemoveBackHandler();
        return;
    }
    const engine::Ref<GalleryController> self(*this);
    if (engine::Image* shade = _shade.Get()) {
        ScreenMotion::FadeColor(*shade, *this, 0.0f, AnimationDuration, engine::Ease::OutSine).SetId(TagOf(this));
    }
    // Shared by both endings: called directly when there is no book, otherwise when the slide
    // completes. Until then the back handler stays registered, so presses during the exit are
    // still caught.
    const auto finish = [self] {
        if (self) {
            self->GetSceneObject().SetActive(false);
            self->RemoveBackHandler();
        }
    };
    engine::RectTransform* book = _bookRoot.Get();
    if (book == nullptr) {
        finish();
        return;
    }
    SlideBook(*book, _bookAnchoredPosition - engine::Vector2(0.0f, BookSlideDistance)).OnComplete(finish);
}

engine::Tween GalleryController::SlideBook(engine::RectTransform& book, const engine::Vector2& to) {
    const engine::Ref<engine::RectTransform> target(book);
    return engine::Tweens::To(
               *this, [target] { return target ? target->AnchoredPosition() : engine::Vector2(); },
               [target](engine::Vector2 position) {
                   if (target) {
                       target->SetAnchoredPosition(position);
                   }
               },
               to, AnimationDuration)
        .SetEase(engine::Ease::OutExpo)
        .SetUnscaled(true)
        .SetId(TagOf(this));
}

void GalleryController::RemoveBackHandler() {
    // Makes repeated calls harmless: Hide and HandleDestroyed can both get here.
    if (!_backHandlerAdded) {
        return;
    }
    _backHandlerAdded = false;
    if (quillora::IUserInputService* service = InputService()) {
        quillora::UserInputServiceExtensions::RemoveBackButtonHandler(*service,
                                                                      engine::Ref<quillora::IBackButtonHandler>(this));
    }
}

void GalleryController::OnCloseButtonClicked() {
    Hide(true);
}

void GalleryController::OnBackButtonPressed(quillora::IBackButtonPressedEventArgs& args) {
    // Set before the check, so a press is swallowed even while the book slides and does not reach
    // whatever lies behind the gallery.
    args.SetResult(quillora::BackButtonPressedEventResult::Suppress);
    if (IsInteractable()) {
        Hide(true);
    }
}

int GalleryController::PageCount() const {
    const engine::ScrollRect* scroll = _scroll.Get();
    if (scroll == nullptr || scroll->Content() == nullptr) {
        return 0;
    }
    // Each direct child of the scroll content counts as a page.
    return static_cast<int>(scroll->Content()->GetSceneObject().ChildCount());
}

LevelItem* GalleryController::Page(int index) const {
    // Also covers a missing scroll or content, since PageCount is 0 then and no index passes; that
    // is why the next line can use both directly.
    if (index < 0 || index >= PageCount()) {
        return nullptr;
    }
    return _scroll->Content()->GetSceneObject().Child(static_cast<std::size_t>(index)).GetComponent<LevelItem>();
}

int GalleryController::CurrentPageIndex() const {
    const quillora::ui::ScrollRectGridSnapping* snapping = _scrollSnapping.Get();
    // The column of the snapped cell is the page index; -1 means there is no snapping control and
    // fails the caller's range check.
    return snapping != nullptr ? snapping->GetCellIndex(snapping->ContentPosition()).x : -1;
}

void GalleryController::OnReplayButtonClicked() {
    // Blocks a second tap. The failures below turn input on again, but after a successful click it
    // stays off until Show or a SetInteractable call restores it.
    SetInteractable(false);
    const int index = CurrentPageIndex();
    // With 3 pages, 0 to 2 pass, while -1 and 3 are logged and ignored.
    if (index < 0 || index >= PageCount()) {
        engine::Log::Error("Failed to restart level. Index {} out of bounds.", index);
        SetInteractable(true);
        return;
    }
    LevelItem* page = Page(index);
    if (page == nullptr || page->Level() == nullptr) {
        engine::Log::Error("Failed to restart level. Missing LevelItem component on item with index {}.", index);
        SetInteractable(true);
        return;
    }
    // Holds its own share of the level, so it stays alive even if a subscriber destroys the page.
    const std::shared_ptr<LevelSettings> level = page->Level();
    ReplayClicked.Raise(level);
}

void GalleryController::HandleDestroyed() {
    // Tweens and the back handler both refer to this object, so they are dropped before it goes
    // away.
    KillTweens();
    RemoveBackHandler();
    ReplayClicked.Clear();
}

} // namespace stowly::gallery
