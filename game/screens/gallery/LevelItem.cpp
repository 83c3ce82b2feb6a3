/*
 * Shows one finished level's photo on a gallery page. The base class drives the states: waiting
 * and loading show the spinner, then LoadContentRoutine reads the photo and ShowPhoto reveals
 * either it or the "no image" picture. DropContent is the single way to free the photo, shared by
 * the unload routine, by the base class when the page is disabled, and by destruction.
 * `_levelScreenshot` owns the sprite that the image only points to.
 */
#include "game/screens/gallery/LevelItem.h"

#include "engine/async/Routines.h"
#include "engine/canvas/Image.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpritePage.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/manager/GameManager.h"
#include "game/records/LevelSettings.h"
#include "game/records/gallery/GalleryUtils.h"
#include "game/screens/ScreenMotion.h"
#include "toolkit/buildinfo/Colors.h"

namespace stowly::gallery {
namespace {

const engine::Vector2 PhotoPivot{0.5f, 0.5f};

// The fade is tagged with the image's address, so DropContent can find and kill it without keeping
// a tween handle.
engine::TweenId TagOf(const void* target) {
    return engine::TweenId(target);
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->GetSceneObject().SetActive(active);
    }
}

// A missing, damaged or unsafe photo reads as none.
std::shared_ptr<engine::ISprite> ReadPhoto(const std::string& levelId) {
    // Without a photo folder the page ends up showing the "no image" picture, as with an
    // unreadable file.
    const engine::DataFolder* folder = GameManager::GetPhotoFolder();
    if (folder == nullptr) {
        return nullptr;
    }
    std::optional<engine::Bitmap> bitmap = GalleryUtils::LoadLevelScreenshot(*folder, levelId);
    if (!bitmap) {
        return nullptr;
    }
    auto page = std::make_shared<engine::SpritePage>(std::move(*bitmap));
    return engine::Sprite::OverWholePage(levelId, std::move(page), PhotoPivot);
}

} // namespace

void LevelItem::Describe(engine::TypeBuilder<LevelItem>& type) {
    type.Base<GalleryItem>();
    type.Field("_loadingIcon", &LevelItem::_loadingIcon);
    type.Field("_levelImage", &LevelItem::_levelImage);
    type.Field("_noImage", &LevelItem::_noImage);
}

void LevelItem::Initialize(ContentLoader& contentLoader, std::shared_ptr<LevelSettings> level) {
    // The base call joins the loader but sets no state, so OnStateChanged does not run and the
    // spinner is switched on here.
    GalleryItem::Initialize(contentLoader);
    _level = std::move(level);
    if (_loadingIcon) {
        _loadingIcon->SetActive(true);
    }
    SetActive(_levelImage.Get(), false);
    SetActive(_noImage.Get(), false);
}

void LevelItem::OnStateChanged(GalleryItemState state) {
    if (state == GalleryItemState::WaitForLoading || state == GalleryItemState::Loading) {
        if (_loadingIcon) {
            _loadingIcon->SetActive(true);
        }
        SetActive(_levelImage.Get(), false);
        SetActive(_noImage.Get(), false);
    } else if (state == GalleryItemState::Loaded && _loadingIcon) {
        // Only the spinner changes, because ShowPhoto already chose the picture before Loaded was
        // set. A page rescued from WaitForUnloading also passes here and keeps its photo.
        _loadingIcon->SetActive(false);
    }
}

engine::Routine LevelItem::LoadContentRoutine() {
    // The page may be destroyed during the wait for the next frame, so `self` is tested before
    // members are touched.
    const engine::Ref<LevelItem> self(*this);
    std::shared_ptr<engine::ISprite> photo = _level != nullptr ? ReadPhoto(_level->Id()) : nullptr;
    // The decode took this frame; the page shows it in the next.
    co_await engine::Routines::NextFrame();
    if (self) {
        self->ShowPhoto(std::move(photo));
    }
}

void LevelItem::ShowPhoto(std::shared_ptr<engine::ISprite> photo) {
    // Stored first, because the image receives a raw pointer and the sprite must outlive its use
    // there.
    _levelScreenshot = std::move(photo);
    engine::Image* image = _levelImage.Get();
    if (_levelScreenshot == nullptr || image == nullptr) {
        SetActive(image, false);
        SetActive(_noImage.Get(), true);
        return;
    }
    image->SetSprite(_levelScreenshot.get());
    image->GetSceneObject().SetActive(true);
    SetActive(_noImage.Get(), false);
    // Starts transparent, so the fade to alpha 1 begins from nothing.
    image->SetColor(quillora::Colors::TransparentWhite);
    ScreenMotion::FadeColor(*image, *image, 1.0f, FadeInDuration, engine::Ease::OutSine).SetId(TagOf(image));
}

void LevelItem::DropContent() {
    if (engine::Image* image = _levelImage.Get()) {
        // The fade is killed and the image let go of the sprite before the last step releases it;
        // the reverse order would leave the image with a dangling pointer. Repeating the whole
        // call does no harm.
        engine::Tweens::Kill(TagOf(image));
        image->SetSprite(nullptr);
    }
    _levelScreenshot = nullptr;
}

engine::Routine LevelItem::UnloadContentRoutine() {
    // The photo goes at once; the frame's wait only keeps the page in Unloading until the next
    // frame.
    DropContent();
    co_await engine::Routines::NextFrame();
}

void LevelItem::HandleDestroyed() {
    DropContent();
}

} // namespace stowly::gallery
