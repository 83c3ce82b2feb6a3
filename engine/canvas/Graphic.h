#pragma once

#include <cstdint>

#include "engine/canvas/ICanvasRaycastFilter.h"
#include "engine/canvas/IRectTransformListener.h"
#include "engine/canvas/VertexHelper.h"
#include "engine/core/Lifetime.h"
#include "engine/core/math/Color.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class GlyphAtlas;
class ICanvasCamera;
class ICanvasMaterial;
class ICanvasTexture;
class RectTransform;

/// Base of everything a canvas draws: a coloured mesh in its object's rectangle. A subclass fills the mesh in
/// `PopulateMesh`; the canvas asks for it only after `SetVerticesDirty` (a setter that changes the shape calls it),
/// so a graphic that doesn't change costs nothing per frame. Any component may supply its own mesh this way (the
/// procedural images do). Faces are never culled. `RaycastTarget` graphics receive pointers.
class Graphic : public Component, public IRectTransformListener, public ICanvasRaycastFilter {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    /// Multiplies the texture; alpha fades it.
    Color GetColor() const { return _color; }
    void SetColor(const Color& color);
    /// A second colour, multiplied at drawing without a new mesh: what selectables' colour transitions set.
    Color Tint() const { return _tint; }
    void SetTint(const Color& tint);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    /// Whether masks and clipping rectangles above it apply.
    bool Maskable() const { return _maskable; }
    void SetMaskable(bool value);
    /// Null: the canvas's default material.
    const ICanvasMaterial* Material() const { return _material; }
    void SetMaterial(const ICanvasMaterial* material);
    /// The texture drawn: the material's own, else the graphic's (`OwnTexture`), else null for white.
    const ICanvasTexture* MainTexture() const;

    /// Asks for a new mesh before the next drawing.
    void SetVerticesDirty();
    /// Tells the canvas that texture or material changed (no new mesh needed).
    void SetMaterialDirty();
    /// Asks the layout system to measure this graphic again (its preferred size changed).
    void SetLayoutDirty();
    /// Rebuilds the mesh now when it is dirty.
    void Rebuild();

    /// The mesh of the last rebuild, in local space with the colour applied.
    const VertexHelper& Mesh() const { return _mesh; }
    /// Grows with every mesh rebuild and every material change.
    std::uint64_t ContentVersion() const { return _contentVersion; }
    /// Mesh rebuilds so far, for tests and statistics.
    std::uint64_t RebuildCount() const { return _rebuildCount; }

    RectTransform& GetRectTransform() const;
    /// The nearest canvas above, or null.
    Canvas* GetCanvas() const;

    /// Whether the point lies in the rectangle and no filter on the way to the canvas refuses it.
    bool Raycast(const Vector2& screenPoint, const ICanvasCamera* camera) const;
    /// The graphic's own shape test; the base accepts the whole rectangle.
    bool IsRaycastLocationValid(const Vector2& screenPoint, const ICanvasCamera* camera) const override;

    /// For the batcher: the distance-field atlas page that the mesh samples, when it is text.
    virtual const GlyphAtlas* Atlas(int& page) const;

    void HandleRectTransformDimensionsChanged() override { SetVerticesDirty(); }

protected:
    Graphic() = default;

    /// Fills `mesh` (cleared) in local space. The base fills the rectangle with one quad of `GetColor`.
    virtual void PopulateMesh(VertexHelper& mesh);
    /// The texture that the graphic itself brings (a sprite's, a raw image's); null by default.
    virtual const ICanvasTexture* OwnTexture() const { return nullptr; }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    Color _color = Color::White();

private:
    friend class CanvasUpdateRegistry;

    Color _tint = Color::White();
    bool _raycastTarget = true;
    bool _maskable = true;
    const ICanvasMaterial* _material = nullptr;
    VertexHelper _mesh;
    std::uint64_t _contentVersion = 1;
    std::uint64_t _rebuildCount = 0;
    bool _verticesDirty = true;
    bool _queued = false;
    mutable RectTransform* _rectTransform = nullptr;
};

} // namespace engine
