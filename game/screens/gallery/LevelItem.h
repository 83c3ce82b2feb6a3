#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/screens/gallery/GalleryItem.h"

namespace engine {
class Image;
class ISprite;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace engine

namespace stowly {
class LevelSettings;
}

namespace stowly::gallery {

/// A gallery page for one finished room: a spinner while its photo loads, then the photo fading in, or a picture
/// that says there is none.
class LevelItem final : public GalleryItem {
public:
    /// Real seconds of the photo's fade-in.
    static constexpr float FadeInDuration = 0.4f;

    /// Stored as "_loadingIcon", "_levelImage", "_noImage".
    static void Describe(engine::TypeBuilder<LevelItem>& type);

    using GalleryItem::Initialize;
    /// Joins the loader and shows the spinner for `level`.
    void Initialize(ContentLoader& contentLoader, std::shared_ptr<LevelSettings> level);
    const std::shared_ptr<LevelSettings>& Level() const { return _level; }
    /// Whether the photo is loaded now.
    bool HasScreenshot() const { return _levelScreenshot != nullptr; }

protected:
    void OnStateChanged(GalleryItemState state) override;
    engine::Routine LoadContentRoutine() override;
    engine::Routine UnloadContentRoutine() override;
    void DropContent() override;
    void HandleDestroyed() override;

private:
    void ShowPhoto(std::shared_ptr<engine::ISprite> photo);

    engine::Ref<engine::SceneObject> _loadingIcon;
    engine::Ref<engine::Image> _levelImage;
    engine::Ref<engine::Image> _noImage;
    std::shared_ptr<engine::ISprite> _levelScreenshot;
    std::shared_ptr<LevelSettings> _level;
};

} // namespace stowly::gallery
