/*
 * Fades the renderers of an object's chosen skin by swapping their materials for a see-through one
 * and tinting each renderer through a property block. Show and Hide meet in SwitchVisibility,
 * which sets the target and either applies it at once or starts a tween that feeds SetAlpha.
 * SetAlpha does the swap when alpha first drops below 1 and undoes it when alpha is back at 1.
 * _seeThroughApplied records which materials are on the renderers now, and the cache may be
 * rebuilt only while it is false.
 */
#include "game/maps/home/SeeThroughMapObject.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/maps/home/HomeMap.h"
#include "game/maps/home/MapObjectSkin.h"
#include "game/maps/home/MapZone.h"

namespace stowly::home {
namespace {

constexpr const char* MainColorName = "_Color";

} // namespace

void SeeThroughMapObject::Describe(engine::TypeBuilder<SeeThroughMapObject>& type) {
    type.Base<MapObject>();
    type.Field("_invisibleAlpha", &SeeThroughMapObject::_invisibleAlpha);
}

void SeeThroughMapObject::Initialize(MapZone& zone) {
    MapObject::Initialize(zone);
    CacheRenderers();
    const HomeMap* map = zone.Map();
    if (map != nullptr && map->ExperiencePoints() == 0) {
        Show(false);
    }
}

// Must run while the opaque materials are in place, since it takes colours and materials from the
// renderers as they are. Without a skin the cache stays empty and a fade changes nothing but the
// stored alpha.
void SeeThroughMapObject::CacheRenderers() {
    _renderersCache.clear();
    MapObjectSkin* skin = SelectedSkin();
    _cachedSkin = skin != nullptr ? engine::Ref<MapObjectSkin>(*skin) : engine::Ref<MapObjectSkin>();
    if (skin == nullptr) {
        return;
    }
    std::vector<engine::Renderer*> renderers;
    skin->GetRenderers(renderers, true);
    for (engine::Renderer* renderer : renderers) {
        const std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
        const engine::Color base = material != nullptr ? material->GetColor(MainColorName) : engine::Color::White();
        _renderersCache.push_back({engine::Ref<engine::Renderer>(*renderer), base, renderer->SharedMaterials()});
    }
}

void SeeThroughMapObject::Show(bool animate) {
    SwitchVisibility(true, animate);
}

void SeeThroughMapObject::Hide(bool animate) {
    SwitchVisibility(false, animate);
}

void SeeThroughMapObject::SwitchVisibility(bool visible, bool animate) {
    if (_visible == visible) {
        return;
    }
    // Flips when the fade starts, not when it ends, so a reversed request in mid-fade gets through
    // while a repeated one is dropped.
    _visible = visible;
    KillFade();
    if (!_seeThroughApplied && SelectedSkin() != _cachedSkin.Get()) {
        // A look bought since the last fade: it is the one that fades now.
        CacheRenderers();
    }
    const float target = visible ? 1.0f : _invisibleAlpha;
    if (!animate) {
        SetAlpha(target);
        return;
    }
    // The callbacks hold a Ref and test it, so a tick after the object has gone does nothing. The
    // fade starts from the current alpha: a Show at 0.7 runs from 0.7 to 1 without a jump.
    engine::Ref<SeeThroughMapObject> self(*this);
    _visibleTween = engine::Tweens::To(
                        *this, [self] { return self ? self->_alpha : 1.0f; },
                        [self](float alpha) {
                            if (self) {
                                self->SetAlpha(alpha);
                            }
                        },
                        target, Duration)
                        .SetEase(engine::Ease::OutSine)
                        .SetUnscaled(true);
}

void SeeThroughMapObject::SetAlpha(float alpha) {
    _alpha = alpha;
    const bool seeThrough = alpha < 1.0f;
    const std::shared_ptr<engine::Material> fadeMaterial =
        seeThrough ? engine::Material::Load(SeeThroughMaterial) : nullptr;
    for (CachedRenderer& cached : _renderersCache) {
        engine::Renderer* renderer = cached.renderer.Get();
        if (renderer == nullptr) {
            continue;
        }
        if (!seeThrough) {
            // Fully shown: back to the shared opaque materials with no overrides, so the look batches again.
            if (_seeThroughApplied) {
                renderer->SetSharedMaterials(cached.opaqueMaterials);
            }
            renderer->SetPropertyBlock(engine::MaterialPropertyBlock());
            continue;
        }
        if (!_seeThroughApplied) {
            // Taken on the first see-through step alone; on later steps the renderer already
            // carries the fade material, which would be saved as the opaque one.
            cached.opaqueMaterials = renderer->SharedMaterials();
            renderer->SetSharedMaterial(fadeMaterial);
        }
        // Starts from the remembered colour each time, so steps don't multiply up. A base alpha of
        // 0.5 at fade 0.4 gives 0.2.
        engine::Color color = cached.baseColor;
        color.a *= alpha;
        engine::MaterialPropertyBlock block;
        block.SetColor(MainColorName, color);
        renderer->SetPropertyBlock(block);
    }
    // Set after the loop so that each renderer is judged by the same previous state.
    _seeThroughApplied = seeThrough;
}

void SeeThroughMapObject::KillFade() {
    _visibleTween.Kill();
    _visibleTween = {};
}

void SeeThroughMapObject::HandleDestroyed() {
    KillFade();
    MapObject::HandleDestroyed();
}

} // namespace stowly::home
