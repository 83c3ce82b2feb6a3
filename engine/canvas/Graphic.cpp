/*
 * Turns property changes into two kinds of staleness. Changes to the shape or vertex colour mark
 * the mesh dirty and queue the graphic once with the update registry, whose later call to Rebuild
 * refills the mesh. Changes to tint, masking or material only raise the content version and leave
 * the mesh alone. Raycast answers pointer queries by walking up the hierarchy through the enabled
 * filters, and this graphic is one of them.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasUpdateRegistry.h"
#include "engine/canvas/ICanvasMaterial.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Property("_color", &Graphic::GetColor, &Graphic::SetColor);
    type.Property("_raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    type.Property("_maskable", &Graphic::Maskable, &Graphic::SetMaskable);
}

// The colour is baked into the vertices, so a change needs a new mesh, unlike SetTint.
void Graphic::SetColor(const Color& color) {
    if (_color != color) {
        _color = color;
        SetVerticesDirty();
    }
}

void Graphic::SetTint(const Color& tint) {
    if (_tint != tint) {
        _tint = tint;
        SetMaterialDirty();
    }
}

void Graphic::SetMaskable(bool value) {
    if (_maskable != value) {
        _maskable = value;
        SetMaterialDirty();
    }
}

void Graphic::SetMaterial(const ICanvasMaterial* material) {
    if (_material != material) {
        _material = material;
        SetMaterialDirty();
    }
}

const ICanvasTexture* Graphic::MainTexture() const {
    if (_material != nullptr && _material->MainTexture() != nullptr) {
        return _material->MainTexture();
    }
    return OwnTexture();
}

// `_queued` keeps the graphic from being queued twice, however many setters run before the next
// rebuild.
void Graphic::SetVerticesDirty() {
    _verticesDirty = true;
    if (!_queued) {
        _queued = true;
        CanvasUpdateRegistry::QueueGraphic(*this);
    }
}

void Graphic::SetMaterialDirty() {
    ++_contentVersion;
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::Rebuild() {
    // Both flags are cleared before PopulateMesh runs, so a SetVerticesDirty made while filling
    // the mesh queues another rebuild instead of being lost.
    _queued = false;
    if (!_verticesDirty) {
        return;
    }
    _verticesDirty = false;
    _mesh.Clear();
    PopulateMesh(_mesh);
    ++_contentVersion;
    ++_rebuildCount;
}

// Finds the transform on first use, adding one if the object has none, and keeps the pointer for
// later calls.
RectTransform& Graphic::GetRectTransform() const {
    if (_rectTransform == nullptr) {
        _rectTransform = GetComponent<RectTransform>();
        if (_rectTransform == nullptr) {
            _rectTransform = &GetSceneObject().AddComponent<RectTransform>();
        }
    }
    return *_rectTransform;
}

Canvas* Graphic::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

bool Graphic::Raycast(const Vector2& screenPoint, const ICanvasCamera* camera) const {
    if (!RectTransform::ContainsScreenPoint(GetRectTransform(), screenPoint, camera)) {
        return false;
    }
    // Set once an enabled group ignores its parent groups; groups met after it are skipped, but
    // other filters such as masks still count.
    bool groupsIgnored = false;
    for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            if (filter == nullptr || !component->IsActiveAndEnabled()) {
                continue;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                if (groupsIgnored) {
                    continue;
                }
                // The group that sets the flag is still asked itself, just below.
                groupsIgnored = group->IgnoreParentGroups();
            }
            if (!filter->IsRaycastLocationValid(screenPoint, camera)) {
                return false;
            }
        }
        // Tested after the object's components, so filters on the root canvas's own object still
        // apply; nested canvases don't end the walk.
        if (object->GetComponent<Canvas>() != nullptr && object->GetComponent<Canvas>()->IsRootCanvas()) {
            break;
        }
    }
    return true;
}

bool Graphic::IsRaycastLocationValid(const Vector2&, const ICanvasCamera*) const {
    return true;
}

const GlyphAtlas* Graphic::Atlas(int& page) const {
    // A page of -1 goes with the null atlas.
    page = -1;
    return nullptr;
}

void Graphic::PopulateMesh(VertexHelper& mesh) {
    const Rect r = GetRectTransform().GetRect();
    const Color32 color(_color);
    mesh.AddQuad(UIVertex{{r.XMin(), r.YMin(), 0.0f}, color, {0.0f, 0.0f}},
                 UIVertex{{r.XMin(), r.YMax(), 0.0f}, color, {0.0f, 1.0f}},
                 UIVertex{{r.XMax(), r.YMax(), 0.0f}, color, {1.0f, 1.0f}},
                 UIVertex{{r.XMax(), r.YMin(), 0.0f}, color, {1.0f, 0.0f}});
}

void Graphic::HandleCreated() {
    GetRectTransform();
}

void Graphic::HandleEnabled() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::HandleDisabled() {
    // The layout is measured again on disabling too, since the graphic's part in it may have
    // changed.
    SetLayoutDirty();
}

} // namespace engine
