/*
 * Turns the objects under one canvas into vertices, indices and batches, and separately into a
 * list of identities and versions that tells whether a rebuild is due. Both walks go depth first,
 * an object's own components before its children, turn back at nested canvases that sort on their
 * own, and fade by the same group rule. The building walk appends triangles as it meets them and
 * notes each run as a piece of a batch. Only Finish, which must follow the walk, puts the indices
 * in batch order. The scratch memory is shared between builds, so two builds must not overlap in
 * time.
 */
#include "engine/canvas/CanvasBatcher.h"

#include <algorithm>
#include <cstdint>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ICanvasEmbeddedRenderer.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/RectTransform.h"

namespace engine {
namespace {

// How many batches back a graphic may move to join one that draws with the same state.
constexpr std::size_t MaxLookBack = 64;

/// One graphic's triangles (or a mask's) as appended, before the indices are grouped by batch: its run of indices,
/// the batch it joined, where its vertices lie in canvas units, and the previous piece of the same batch.
struct Piece {
    std::uint32_t batch;
    // Counts in the order of appending, so it is of use only until Finish swaps in the sorted
    // indices.
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    Rect bounds;
    // An index into the scratch pieces, -1 at the chain's end; unlike a pointer it survives the
    // vector growing.
    std::int32_t previous;
};

/// Scratch kept between builds, so that a rebuild allocates only when a canvas grows.
struct BuildScratch {
    std::vector<Piece> pieces;
    // Runs parallel to the list's batches: whoever adds a batch must add an entry here too.
    std::vector<std::int32_t> lastPiece; // per batch, -1 when it has none
    // Per batch, where its next piece goes in the sorted buffer.
    std::vector<std::uint32_t> offsets;
    std::vector<std::uint32_t> indices;
};

// Made on first use and never destroyed, so its vectors keep their capacity from one build to the
// next.
BuildScratch& Scratch() {
    static BuildScratch& scratch = *new BuildScratch;
    return scratch;
}

// Passed down by value: what an object changes holds for itself and its descendants, and its
// siblings still see the parent's state.
struct WalkState {
    float alpha = 1.0f;
    bool clipped = false;
    // Means something only while `clipped` is true.
    Rect clip;
    int stencilDepth = 0;
};

// The canvas being walked is let through first, as it may itself be a nested one that overrides
// sorting, and the walk would then end at its own root. A nested canvas that is disabled or
// doesn't override sorting is walked like any other object.
bool StartsOwnCanvas(const SceneObject& object, const Canvas& canvas) {
    if (&object == &canvas.GetSceneObject()) {
        return false;
    }
    const Canvas* nested = object.GetComponent<Canvas>();
    return nested != nullptr && nested->IsActiveAndEnabled() && nested->OverrideSorting();
}

// One downward step of the product that CanvasGroup::AlphaAt takes upwards. With 0.5 inherited, a
// group at 0.4 gives 0.2, or 0.4 when it ignores its parents.
float GroupAlpha(const SceneObject& object, float alpha) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->IsActiveAndEnabled()) {
        return alpha;
    }
    return group->IgnoreParentGroups() ? group->Alpha() : alpha * group->Alpha();
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    // Keeps the size from going negative when the two don't meet: 0 to 10 against 20 to 30 gives
    // xMin 20 and xMax max(20, 10) = 20, an empty width.
    const float xMax = std::max(xMin, std::min(a.XMax(), b.XMax()));
    const float yMax = std::max(yMin, std::min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// The upright box around the transformed corners, so a rotated rect gets a larger one: a 100 x 100
// square turned by 45 degrees yields about 141 x 141.
Rect BoundsInCanvas(const RectTransform& rect, const Matrix4x4& toCanvas) {
    Vector2 low{Infinity, Infinity};
    Vector2 high{-Infinity, -Infinity};
    for (const Vector3& corner : rect.LocalCorners()) {
        const Vector3 p = toCanvas.MultiplyPoint3x4(corner);
        low = Vector2::Min(low, {p.x, p.y});
        high = Vector2::Max(high, {p.x, p.y});
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

// Entries follow the walk, so adding, removing, reordering or disabling one of the listed
// components changes the sequence itself. The type tests stand in the same order here as in
// BuildWalk where both look for graphics and embedded renderers.
class SignatureWalk {
public:
    SignatureWalk(const Canvas& canvas, std::vector<Canvas::SignatureEntry>& out) : _canvas(canvas), _out(out) {}

    void Visit(const SceneObject& object, float alpha) {
        if (StartsOwnCanvas(object, _canvas)) {
            return;
        }
        alpha = GroupAlpha(object, alpha);
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            const Component* item = component.get();
            std::uint64_t content = 0;
            if (auto* graphic = dynamic_cast<const Graphic*>(item)) {
                content = graphic->ContentVersion();
            } else if (auto* mask = dynamic_cast<const RectMask2D*>(item)) {
                content = mask->GetRectTransform().Version();
            } else if (auto* embedded = dynamic_cast<const ICanvasEmbeddedRenderer*>(item)) {
                // The lowest bit holds the visibility, so hiding a renderer shows even if its
                // version stays: version 7 gives 15 when visible and 14 when hidden.
                content = embedded->CanvasVersion() * 2 + (embedded->IsVisibleInCanvas() ? 1 : 0);
            } else if (dynamic_cast<const Mask*>(item) != nullptr) {
                content = 1;
            } else {
                // A group lands here too: its effect is recorded through the alpha of the entries
                // made at and below its object.
                continue;
            }
            _out.push_back(
                {item, LifetimeId(item->GetLifetime()), object.GetTransform().PoseVersion(), content, alpha});
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).ActiveInHierarchy()) {
                Visit(object.Child(i), alpha);
            }
        }
    }

private:
    const Canvas& _canvas;
    std::vector<Canvas::SignatureEntry>& _out;
};

// Expects an empty list, since pieces refer to batches by index and `lastPiece` starts empty along
// with them. Visit is called once on the canvas's object, then Finish; until then a batch's
// `firstIndex` is not its final one.
class BuildWalk {
public:
    BuildWalk(Canvas& canvas, CanvasDrawList& list)
        : _canvas(canvas), _list(list), _worldToCanvas(canvas.GetTransform().WorldToLocalMatrix()),
          _scratch(Scratch()) {
        _scratch.pieces.clear();
        _scratch.lastPiece.clear();
    }

    /// Lays the indices out batch by batch, in drawing order, and points each batch at its run.
    void Finish() {
        std::vector<std::uint32_t>& offsets = _scratch.offsets;
        // First pass: each batch starts where the ones before it end, so counts of 6, 12 and 6
        // give starts of 0, 6 and 18. An embedded batch has no indices and takes up no room.
        offsets.assign(_list.batches.size(), 0);
        std::uint32_t total = 0;
        for (std::size_t k = 0; k < _list.batches.size(); ++k) {
            offsets[k] = total;
            _list.batches[k].firstIndex = total;
            total += _list.batches[k].indexCount;
        }
        std::vector<std::uint32_t>& sorted = _scratch.indices;
        sorted.resize(total);
        // Pieces of one batch were appended in drawing order, so a walk in order of appending keeps it.
        for (const Piece& piece : _scratch.pieces) {
            std::copy_n(_list.indices.begin() + piece.firstIndex, piece.indexCount,
                        sorted.begin() + offsets[piece.batch]);
            // Moves on past the copied run, so the batch's next piece lands right behind it.
            offsets[piece.batch] += piece.indexCount;
        }
        _list.indices.swap(sorted);
    }

    // The order matters: alpha and clip first, as they apply to the object's own graphics too,
    // then its components, its children, and last the stencil pop that closes its mask.
    void Visit(const SceneObject& object, WalkState state) {
        if (StartsOwnCanvas(object, _canvas)) {
            return;
        }
        state.alpha = GroupAlpha(object, state.alpha);
        const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
        if (rectMask != nullptr && rectMask->IsActiveAndEnabled()) {
            const Rect bounds = BoundsInCanvas(rectMask->GetRectTransform(), ToCanvas(object));
            // Nested rectangle masks only ever narrow the clip.
            state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
            state.clipped = true;
        }
        const Mask* mask = object.GetComponent<Mask>();
        // The push, the children's extra depth and the pop all go by this one pointer; null leaves
        // the stencil alone.
        Graphic* maskGraphic = mask != nullptr && mask->MaskEnabled() ? mask->GetGraphic() : nullptr;
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
                if (graphic == maskGraphic) {
                    EmitStencil(*graphic, state, CanvasBatchKind::StencilPush, mask->ShowMaskGraphic());
                } else {
                    EmitGraphic(*graphic, state);
                }
            } else if (auto* embedded = dynamic_cast<ICanvasEmbeddedRenderer*>(component.get())) {
                if (embedded->IsVisibleInCanvas()) {
                    CanvasBatch batch;
                    batch.kind = CanvasBatchKind::Embedded;
                    batch.embedded = embedded;
                    batch.stencilDepth = state.stencilDepth;
                    _list.batches.push_back(batch);
                    _scratch.lastPiece.push_back(-1);
                }
            }
        }
        // Only the children are tested one level deeper. Under an outermost mask the push and pop
        // carry depth 1, the children's graphics 1, and other graphics on the mask's own object 0.
        WalkState inner = state;
        if (maskGraphic != nullptr) {
            ++inner.stencilDepth;
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            if (object.Child(i).ActiveInHierarchy()) {
                Visit(object.Child(i), inner);
            }
        }
        // Must come after the whole subtree, and with the outer state, so that it repeats the
        // push's depth and clip and the following siblings find the stencil as it was.
        if (maskGraphic != nullptr) {
            EmitStencil(*maskGraphic, state, CanvasBatchKind::StencilPop, false);
        }
    }

private:
    Matrix4x4 ToCanvas(const SceneObject& object) const {
        return _worldToCanvas * object.GetTransform().LocalToWorldMatrix();
    }

    /// Appends the graphic's triangles in canvas space; returns the first index written.
    std::uint32_t AppendMesh(const Graphic& graphic, float alpha, Rect& bounds) {
        const Matrix4x4 toCanvas = ToCanvas(graphic.GetSceneObject());
        const Color tint = graphic.Tint() * Color(1.0f, 1.0f, 1.0f, alpha);
        // White changes nothing, so such vertices are spared the conversion to float colour and
        // back.
        const bool tinted = tint != Color::White();
        const auto base = static_cast<std::uint32_t>(_list.vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(_list.indices.size());
        // Taken from the vertices rather than the rect, because a mesh may reach outside its rect
        // and Place relies on what is really covered.
        Vector2 low{Infinity, Infinity};
        Vector2 high{-Infinity, -Infinity};
        for (UIVertex vertex : graphic.Mesh().Vertices()) {
            vertex.position = toCanvas.MultiplyPoint3x4(vertex.position);
            low = Vector2::Min(low, {vertex.position.x, vertex.position.y});
            high = Vector2::Max(high, {vertex.position.x, vertex.position.y});
            if (tinted) {
                vertex.color = Color32(vertex.color.ToColor() * tint);
            }
            _list.vertices.push_back(vertex);
        }
        // A mesh counts from its own first vertex: index 2 of a mesh appended after 40 vertices
        // becomes 42.
        for (std::uint32_t index : graphic.Mesh().Indices()) {
            _list.indices.push_back(base + index);
        }
        bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
        return firstIndex;
    }

    /// Whether the graphic's triangles leave every pixel as it was: the default material writes colour times alpha
    /// and keeps what lies below by one minus alpha, so wholly transparent vertices change nothing. Such a graphic
    /// (a see-through surface that only catches touches) still takes hits; it just isn't drawn.
    static bool DrawsNothing(const Graphic& graphic, float alpha) {
        // A custom material may blend in another way, so zero alpha proves nothing about it.
        if (graphic.Material() != nullptr) {
            return false;
        }
        if (alpha <= 0.0f || graphic.Tint().a <= 0.0f) {
            return true;
        }
        const auto& vertices = graphic.Mesh().Vertices();
        return std::all_of(vertices.begin(), vertices.end(),
                           [](const UIVertex& vertex) { return vertex.color.a == 0; });
    }

    // Tests piece by piece instead of one box around the batch, so two graphics in opposite
    // corners don't block a third between them.
    bool Overlaps(std::size_t batch, const Rect& bounds) const {
        for (std::int32_t i = _scratch.lastPiece[batch]; i >= 0; i = _scratch.pieces[i].previous) {
            if (_scratch.pieces[i].bounds.Overlaps(bounds)) {
                return true;
            }
        }
        return false;
    }

    /// The batch that `batch`'s triangles join: the latest one back that draws with the same state, when nothing
    /// drawn after it covers any of `bounds` (moving the triangles forward then changes no pixel); else a new one.
    std::size_t Place(const CanvasBatch& batch, const Rect& bounds) {
        const std::size_t count = _list.batches.size();
        if (batch.kind == CanvasBatchKind::Graphics) {
            // Looks at no more than MaxLookBack batches: with 100 in the list, k runs from 99 down
            // to 36. With none, the loop isn't entered.
            for (std::size_t k = count; k-- > 0 && count - k <= MaxLookBack;) {
                const CanvasBatch& earlier = _list.batches[k];
                // Tested before the overlap, since triangles joining this batch go behind those
                // already in it. For an icon, a text and a second icon clear of the text, the
                // second icon joins the first: two draws, not three.
                if (earlier.SharesStateWith(batch)) {
                    return k;
                }
                // Triangles can't move across a stencil change or an embedded renderer, whatever
                // their bounds.
                if (earlier.kind != CanvasBatchKind::Graphics || Overlaps(k, bounds)) {
                    break;
                }
            }
        }
        _list.batches.push_back(batch);
        // AddPiece adds the count for new and joined batches alike; keeping it here would count
        // the first piece twice.
        _list.batches.back().indexCount = 0;
        _scratch.lastPiece.push_back(-1);
        return count;
    }

    // Here `batch` describes a single piece, its index run included. The new piece must be linked
    // to the batch's last one before `lastPiece` is overwritten.
    void AddPiece(const CanvasBatch& batch, const Rect& bounds) {
        const std::size_t target = Place(batch, bounds);
        const auto piece = static_cast<std::int32_t>(_scratch.pieces.size());
        _scratch.pieces.push_back({static_cast<std::uint32_t>(target), batch.firstIndex, batch.indexCount, bounds,
                                   _scratch.lastPiece[target]});
        _scratch.lastPiece[target] = piece;
        _list.batches[target].indexCount += batch.indexCount;
    }

    void EmitGraphic(Graphic& graphic, const WalkState& state) {
        // Listed before the tests below, so a graphic that is clipped away, empty or transparent
        // still stands in the list used for pointer hits.
        _list.graphics.push_back(Ref<Graphic>(&graphic));
        const bool masked = graphic.Maskable();
        if (masked && state.clipped &&
            !BoundsInCanvas(graphic.GetRectTransform(), ToCanvas(graphic.GetSceneObject())).Overlaps(state.clip)) {
            return;
        }
        if (graphic.Mesh().CurrentIndexCount() == 0 || DrawsNothing(graphic, state.alpha)) {
            return;
        }
        CanvasBatch batch;
        batch.texture = graphic.MainTexture();
        batch.atlas = graphic.Atlas(batch.atlasPage);
        batch.material = graphic.Material();
        batch.clipped = masked && state.clipped;
        batch.clipRect = batch.clipped ? state.clip : Rect{};
        // A graphic that isn't maskable drops both clip and depth, and so can't share a batch with
        // masked neighbours.
        batch.stencilDepth = masked ? state.stencilDepth : 0;
        Rect bounds;
        batch.firstIndex = AppendMesh(graphic, state.alpha, bounds);
        batch.indexCount = static_cast<std::uint32_t>(_list.indices.size()) - batch.firstIndex;
        AddPiece(batch, bounds);
    }

    void EmitStencil(Graphic& graphic, const WalkState& state, CanvasBatchKind kind, bool show) {
        // Listed at the push only, or the pop would enter the graphic twice. Neither call is
        // culled or skipped for transparency, as the mask's shape counts even where its colour
        // doesn't show.
        if (kind == CanvasBatchKind::StencilPush) {
            _list.graphics.push_back(Ref<Graphic>(&graphic));
        }
        CanvasBatch batch;
        batch.kind = kind;
        batch.texture = graphic.MainTexture();
        batch.material = graphic.Material();
        batch.clipped = state.clipped;
        batch.clipRect = state.clipped ? state.clip : Rect{};
        batch.stencilDepth = state.stencilDepth + 1;
        batch.showMask = show;
        Rect bounds;
        batch.firstIndex = AppendMesh(graphic, state.alpha, bounds);
        batch.indexCount = static_cast<std::uint32_t>(_list.indices.size()) - batch.firstIndex;
        AddPiece(batch, bounds);
    }

    Canvas& _canvas;
    CanvasDrawList& _list;
    Matrix4x4 _worldToCanvas;
    BuildScratch& _scratch;
};

// Starts at the parent because Visit applies the canvas object's own group; starting at the canvas
// would count a group of 0.5 there twice, as 0.25.
float StartAlpha(const Canvas& canvas) {
    const SceneObject* parent = canvas.GetSceneObject().Parent();
    return parent != nullptr ? CanvasGroup::AlphaAt(*parent) : 1.0f;
}

} // namespace

void CanvasBatcher::WriteSignature(const Canvas& canvas, std::vector<Canvas::SignatureEntry>& signature) {
    signature.clear();
    // Uses the same starting alpha as Build, so fading a group above the canvas changes the
    // entries as well.
    SignatureWalk(canvas, signature).Visit(canvas.GetSceneObject(), StartAlpha(canvas));
}

void CanvasBatcher::Build(Canvas& canvas, CanvasDrawList& list) {
    list.Clear();
    WalkState state;
    state.alpha = StartAlpha(canvas);
    BuildWalk walk(canvas, list);
    walk.Visit(canvas.GetSceneObject(), state);
    walk.Finish();
}

} // namespace engine
