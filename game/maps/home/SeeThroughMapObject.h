#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/maps/home/MapObject.h"

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace stowly::home {

/// A map object that fades while a character walks behind it (a bookshelf between the camera and the room), driven by
/// the room's `VisibilityController`. Faded, its chosen look draws see-through at `_invisibleAlpha` of its colour;
/// shown, it draws with its own opaque materials again, so that it batches and casts shadows. Not saved.
class MapObjectSkin;

class SeeThroughMapObject final : public MapObject {
public:
    /// Seconds of a fade.
    static constexpr float Duration = 0.4f;
    /// The material a faded look draws with: see-through, tinted per renderer.
    static constexpr const char* SeeThroughMaterial = "see-through";

    /// "_invisibleAlpha" (0.4) besides the map object's fields.
    static void Describe(engine::TypeBuilder<SeeThroughMapObject>& type);

    /// The object's set-up, then the chosen look's renderers are remembered with their main colours (again before a
    /// fade once another look was chosen); a house without experience yet shows the object at once.
    void Initialize(MapZone& zone) override;

    /// Fade in (to 1) or out (to `_invisibleAlpha`); at once without `animate`. Nothing when already there.
    void Show(bool animate);
    void Hide(bool animate);
    bool IsShown() const { return _visible; }

    float Alpha() const { return _alpha; }
    /// Applies to every remembered renderer at once.
    void SetAlpha(float alpha);
    float InvisibleAlpha() const { return _invisibleAlpha; }

protected:
    void HandleDestroyed() override;

private:
    struct CachedRenderer {
        engine::Ref<engine::Renderer> renderer;
        engine::Color baseColor;
        std::vector<std::shared_ptr<engine::Material>> opaqueMaterials;
    };

    /// Remembers the chosen look's renderers with their main colours.
    void CacheRenderers();
    void SwitchVisibility(bool visible, bool animate);
    void KillFade();

    float _invisibleAlpha = 0.4f;
    std::vector<CachedRenderer> _renderersCache;
    engine::Ref<MapObjectSkin> _cachedSkin;
    float _alpha = 1.0f;
    bool _visible = true;
    bool _seeThroughApplied = false;
    engine::Tween _visibleTween;
};

} // namespace stowly::home
