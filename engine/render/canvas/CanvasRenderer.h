#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Camera;
class GlyphAtlas;
class RenderTexture;
class Texture;

/// Draws the interface canvases with the device, each sorting canvas in the order `Canvas::SortedCanvases` gives:
/// world canvases inside every camera's scene pass that sees their layer (depth-tested against the world), camera
/// canvases right after their own camera's scene (over it, through its projection), overlays once all cameras drew.
/// Runs of batches that share material, clipping and stencil become one draw even across a picture and text (each
/// vertex says what it samples). A canvas's vertices go to the device only after a rebuild, and sprite and glyph
/// pages only when their version moved on, so an unchanged frame uploads nothing and allocates nothing. Models and
/// particles inside a canvas are drawn lit and depth-tested at their place, over a cleared depth buffer.
/// The render pipeline calls it; main thread only.
class CanvasRenderer {
public:
    /// What the canvases cost since the start of the run.
    struct Statistics {
        std::uint64_t meshUploads = 0;    // a canvas's vertices and indices sent after a rebuild
        std::uint64_t textureUploads = 0; // sprite pages and glyph pages sent (wholly or in part)
    };

    /// Brings canvases up to date when the frame is drawn outside the frame loop's order (a shot between frames),
    /// so that no batch points at what was destroyed since the last update.
    static void PrepareFrame();
    /// The world and camera canvases that `camera` shows, with its target bound and its scene drawn.
    static void DrawForCamera(Camera& camera);
    /// The overlay canvases, into the screen of `width` x `height` pixels (or `screenTarget` when the frame is
    /// antialiased).
    static void DrawOverlays(RenderTexture* screenTarget, int width, int height);

    static Statistics GetStatistics();

    /// The GPU copy of an atlas page that the canvases draw with, brought up to date now; text drawn in the world
    /// samples the same copy, so that each change is uploaded once.
    static std::shared_ptr<Texture> GlyphPage(const GlyphAtlas& atlas, int page);
};

} // namespace engine
