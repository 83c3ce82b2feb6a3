#pragma once

#include <cstdint>

#include "engine/render/ShaderSource.h"

namespace engine {

/// What the last drawn frame cost: draw calls and triangles, shadow passes included.
struct FrameStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Keeps what the device allocates during its own calls (draws, clears, blits, reads) out of the leak check while it
/// lives. The software driver compiles code for each new combination of state at its first use and keeps a few of
/// those allocations for the life of the process, unreachable once it is unloaded at exit.
class DriverAllocationsUnchecked {
public:
    DriverAllocationsUnchecked();
    ~DriverAllocationsUnchecked();
    DriverAllocationsUnchecked(const DriverAllocationsUnchecked&) = delete;
    DriverAllocationsUnchecked& operator=(const DriverAllocationsUnchecked&) = delete;
};

/// The renderer's shadow of the GL state, so that drawing only issues the calls that change something. Handles are
/// the device's object names. Main thread only, with the device's context current.
class GraphicsState {
public:
    /// Forgets everything cached (after the context was made or touched by someone else).
    static void Invalidate();

    static void UseProgram(unsigned program);
    /// The program last made current through `UseProgram` (0 when unknown).
    static unsigned CurrentProgram();
    static void BindVertexArray(unsigned vertexArray);
    /// Binds `texture` to `unit` as a 2D texture.
    static void BindTexture(int unit, unsigned texture);
    static void BindFramebuffer(unsigned framebuffer);
    static void Viewport(int x, int y, int width, int height);
    static void Apply(const RenderState& state);
    /// Depth writes on and no colour masking, as clears need.
    static void PrepareClear();
    static void SetColorWrites(bool enabled);
    static void SetPolygonOffset(float factor, float units);

    /// Draws `indexCount` 32-bit indices of the bound vertex array from `firstIndex` on, as triangles.
    static void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount);

    /// Starts counting a new frame; the statistics of the previous one stay readable through `LastFrame`.
    static void BeginFrame();
    static void EndFrame();
    static FrameStatistics LastFrame();
    static FrameStatistics CurrentFrame();

    /// Units below this are free for materials; the last ones are kept for the renderer's own textures.
    static constexpr int ShadowMapUnit = 15;
};

} // namespace engine
