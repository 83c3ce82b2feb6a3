/*
 * Draws canvases with GL in three groups: world canvases and camera canvases in DrawForCamera,
 * overlays in DrawOverlays. Each group has a Pass, with which DrawCanvas syncs the canvas's mesh
 * and walks its draws in order, sending graphics to DrawGraphics and runs of embedded models or
 * particles through an EmbeddedView. Meshes, page textures and the value block live in one shared
 * RendererState. DrawOverlays advances the frame count and prunes what has gone unused, so the
 * caches age only when it runs. A shutdown handler, registered at the first draw, drops the device
 * objects.
 */
#include "engine/render/canvas/CanvasRenderer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/canvas/CanvasGpuMesh.h"
#include "engine/render/canvas/CanvasMaterial.h"
#include "engine/render/canvas/CanvasParticleQuads.h"
#include "engine/render/canvas/GlyphPageTexture.h"
#include "engine/render/canvas/SpritePageTexture.h"
#include "engine/render/sprites/SpritePage.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr const char* DefaultMaterialName = "canvas";
// Overlay space runs in pixels; models inside an overlay may stand this far before and behind its plane.
constexpr float OverlayDepth = 10000.0f;
// Copies of pages (and canvases' meshes) not drawn for this many frames are dropped.
constexpr std::uint64_t FramesKeptUnused = 600;
// Fragments of a mask at or below this alpha leave the stencil alone, so rounded corners mask round.
constexpr float MaskAlphaCut = 1.0f / 255.0f;
// Alpha is never below 0, so with this cut no fragment is dropped.
constexpr float NoAlphaCut = -1.0f;
// Stands for no clipping: the shader gets a rectangle for every draw, this huge one when the batch
// has none.
constexpr float Unclipped = 1e30f;
constexpr unsigned StencilBits = 0xFFu;
// Models inside overlays are lit from the upper left, in front of the screen, whatever the world's light does.
const Vector3 OverlayLightTowards = Vector3(-0.35f, 0.75f, -0.55f).Normalized();

/// How one canvas is drawn in the pass at hand.
struct Pass {
    glm::mat4 worldToClip;    // for the canvas's graphics
    glm::mat4 modelToClip;    // for models inside it (a depth range that keeps them whole)
    bool depthTested = false; // graphics against the scene (world canvases)
    bool ownsDepth = false;   // models may clear depth first (camera canvases and overlays)
    // Left, bottom, width and height in pixels, in the order glScissor takes them.
    int viewport[4] = {0, 0, 0, 0};
    Vector3 right = Vector3::Right();
    Vector3 up = Vector3::Up();
};

// What the shader must know about a batch's texture: whether its colour is already multiplied by
// alpha, and whether sampling already gives linear light. The defaults serve batches without a
// picture.
struct Picture {
    std::shared_ptr<Texture> texture;
    bool premultiplied = true;
    bool linear = false;
};

struct RendererState {
    std::vector<Canvas*> sorted;
    std::vector<std::unique_ptr<CanvasGpuMesh>> meshes;
    std::vector<std::shared_ptr<SpritePageTexture>> spritePages;
    std::vector<std::shared_ptr<GlyphPageTexture>> glyphPages;
    std::vector<LifetimeId> glyphAtlasIds; // beside `glyphPages`
    ShaderValues block;
    std::shared_ptr<Material> defaultMaterial;
    CanvasRenderer::Statistics statistics;
    std::uint64_t frame = 0;
    bool registered = false;
};

// Never destroyed: GPU objects must not be deleted after the context is gone at exit.
RendererState& State() {
    static RendererState& state = *new RendererState;
    return state;
}

// The default material, frame count and `registered` stay, so the handler isn't added twice; the
// caches fill again as canvases are drawn on a new device.
void ReleaseDeviceObjects() {
    RendererState& state = State();
    state.meshes.clear();
    state.spritePages.clear();
    state.glyphPages.clear();
    state.glyphAtlasIds.clear();
    state.block.Clear();
    CanvasParticleQuads::Release();
}

void RegisterOnce() {
    RendererState& state = State();
    if (!state.registered) {
        state.registered = true;
        RenderDevice::AddShutdownHandler(&ReleaseDeviceObjects);
    }
}

struct PropertyIds {
    int canvasToClip = Shader::PropertyToID("_CanvasToClip");
    int clipRect = Shader::PropertyToID("_ClipRect");
    int textureMode = Shader::PropertyToID("_TextureMode");
    int mainTex = Shader::PropertyToID("_MainTex");
    int glyphTex = Shader::PropertyToID("_GlyphTex");
    int matrixVP = Shader::PropertyToID("_MatrixVP");
    int cameraPosition = Shader::PropertyToID("_CameraPosition");
    int cameraForward = Shader::PropertyToID("_CameraForward");
    int lightDirection = Shader::PropertyToID("_LightDirection");
    int shadowParams = Shader::PropertyToID("_ShadowParams");
    int fogParams = Shader::PropertyToID("_FogParams");
};

const PropertyIds& Ids() {
    static const PropertyIds ids;
    return ids;
}

// The meshes sit behind unique_ptr, so the returned reference stays valid when the list grows. It
// ends when Prune or device shutdown drops the mesh.
CanvasGpuMesh& MeshFor(const Canvas& canvas) {
    RendererState& state = State();
    for (auto& mesh : state.meshes) {
        if (mesh->IsFor(canvas)) {
            mesh->lastUsedFrame = state.frame;
            return *mesh;
        }
    }
    state.meshes.push_back(std::make_unique<CanvasGpuMesh>(canvas));
    state.meshes.back()->lastUsedFrame = state.frame;
    return *state.meshes.back();
}

std::shared_ptr<SpritePageTexture> SpriteTextureFor(const SpritePage& page) {
    RendererState& state = State();
    auto it = std::find_if(state.spritePages.begin(), state.spritePages.end(),
                           [&page](const auto& texture) { return texture->PageId() == page.Id(); });
    if (it == state.spritePages.end()) {
        state.spritePages.push_back(std::make_shared<SpritePageTexture>(page.Id()));
        it = state.spritePages.end() - 1;
    }
    (*it)->lastUsedFrame = state.frame;
    if ((*it)->Sync(page)) {
        ++state.statistics.textureUploads;
    }
    return *it;
}

std::shared_ptr<GlyphPageTexture> GlyphTextureFor(const GlyphAtlas& atlas, int page) {
    RendererState& state = State();
    std::size_t index = 0;
    // All three must hold: the lifetime check keeps a new atlas at a dead one's address from
    // getting the old page.
    while (index < state.glyphPages.size() &&
           !(state.glyphPages[index]->Atlas() == &atlas && state.glyphPages[index]->Page() == page &&
             state.glyphAtlasIds[index].IsAlive())) {
        ++index;
    }
    if (index == state.glyphPages.size()) {
        state.glyphPages.push_back(std::make_shared<GlyphPageTexture>(atlas, page));
        // Both lists grow and shrink together; index i must mean the same page in each.
        state.glyphAtlasIds.emplace_back(atlas.GetLifetime());
    }
    GlyphPageTexture& texture = *state.glyphPages[index];
    texture.lastUsedFrame = state.frame;
    // Uploading consumes the page's dirty rectangle, which is the atlas's only mutable state the renderer touches.
    if (texture.Sync(const_cast<GlyphAtlas&>(atlas))) {
        ++state.statistics.textureUploads;
    }
    return state.glyphPages[index];
}

// Sprite pages are marked premultiplied, other engine textures are not. A null or unknown texture
// gives an empty picture.
Picture PictureFor(const ICanvasTexture* texture) {
    if (texture == nullptr) {
        return {};
    }
    if (const auto* page = dynamic_cast<const SpritePage*>(texture)) {
        return {SpriteTextureFor(*page), true, false};
    }
    if (const auto* own = dynamic_cast<const Texture*>(texture)) {
        // The graphic keeps its texture alive for the draw; the values forget it once the canvas is drawn.
        const std::shared_ptr<Texture> borrowed(std::shared_ptr<Texture>(), const_cast<Texture*>(own));
        const auto* image = dynamic_cast<const Texture2D*>(own);
        // The sampler converts an sRGB image, so its colour arrives linear. Textures that aren't a
        // Texture2D are marked as not linear.
        return {borrowed, false, image != nullptr && image->IsSrgb()};
    }
    return {};
}

template <class Items>
void DropUnused(Items& items, std::uint64_t frame) {
    // An item last used in frame 399 goes in frame 1000, because 399 + 600 = 999 is below 1000;
    // one used in frame 400 stays.
    std::erase_if(items, [frame](const auto& item) { return item->lastUsedFrame + FramesKeptUnused < frame; });
}

void Prune() {
    RendererState& state = State();
    std::erase_if(state.meshes, [&state](const auto& mesh) {
        return !mesh->CanvasAlive() || mesh->lastUsedFrame + FramesKeptUnused < state.frame;
    });
    DropUnused(state.spritePages, state.frame);
    // Runs backwards so that an erase shifts only entries already visited, and by index because
    // both lists must lose the same one.
    for (std::size_t i = state.glyphPages.size(); i-- > 0;) {
        if (!state.glyphAtlasIds[i].IsAlive() || state.glyphPages[i]->lastUsedFrame + FramesKeptUnused < state.frame) {
            state.glyphPages.erase(state.glyphPages.begin() + static_cast<std::ptrdiff_t>(i));
            state.glyphAtlasIds.erase(state.glyphAtlasIds.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SetMatrix(ShaderValues& values, int id, const glm::mat4& matrix) {
    float numbers[16];
    render::CopyTo(matrix, numbers);
    values.SetMatrix(id, numbers);
}

// Within a canvas, a pixel's stencil value counts the masks that cover it. A push at depth 1
// passes where the value is 0 and raises it to 1, its contents pass where it equals 1, and its pop
// lowers it to 0 again. A nested push at depth 2 passes only where the outer mask left 1. So a
// push must carry a depth of at least 1.
void ApplyStencil(const CanvasBatch& draw) {
    switch (draw.kind) {
    case CanvasBatchKind::StencilPush:
        glStencilFunc(GL_EQUAL, draw.stencilDepth - 1, StencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        return;
    case CanvasBatchKind::StencilPop:
        glStencilFunc(GL_EQUAL, draw.stencilDepth, StencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        return;
    case CanvasBatchKind::Graphics:
    case CanvasBatchKind::Embedded:
        glStencilFunc(GL_EQUAL, draw.stencilDepth, StencilBits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }
}

const Material& MaterialFor(const CanvasBatch& draw) {
    // The cast also fails for a null material and for other kinds of ICanvasMaterial; both get the
    // default, loaded at first need.
    if (const auto* chosen = dynamic_cast<const CanvasMaterial*>(draw.material)) {
        return chosen->GetMaterial();
    }
    RendererState& state = State();
    if (state.defaultMaterial == nullptr) {
        state.defaultMaterial = Material::Load(DefaultMaterialName);
    }
    return *state.defaultMaterial;
}

// The default material's twin for a run without a glyph page: the same pixels without the glyph's texture read and
// its derivatives in every fragment, a good part of what a full-screen dimmer costs a software renderer.
Shader& ShaderFor(const CanvasBatch& draw, const Material& material) {
    Shader& shader = material.GetShader();
    Shader* twin = shader.Untextured();
    // A material set on the graphic keeps its own shader. `draw` is a joined run, so a null atlas
    // means that none of its batches has glyphs.
    if (twin != nullptr && draw.material == nullptr && draw.atlas == nullptr) {
        return *twin;
    }
    return shader;
}

// Fills the shared value block, binds shader, state and mesh, then draws one index range. Bind is
// handed the block, so this draw's values must all be in it before that call.
void DrawGraphics(const CanvasBatch& draw, const CanvasGpuMesh& mesh, const Pass& pass, const glm::mat4& toClip) {
    const PropertyIds& ids = Ids();
    ShaderValues& block = State().block;
    const bool writesStencil = draw.kind != CanvasBatchKind::Graphics;
    const Picture picture = PictureFor(draw.texture);
    SetMatrix(block, ids.canvasToClip, toClip);
    const Rect clip = draw.clipped ? draw.clipRect : Rect::MinMaxRect(-Unclipped, -Unclipped, Unclipped, Unclipped);
    block.SetVector(ids.clipRect, clip.XMin(), clip.YMin(), clip.XMax(), clip.YMax());
    // Pushes and pops use the same alpha cut, so that a pop lowers just the pixels its push
    // raised.
    block.SetVector(ids.textureMode, picture.premultiplied ? 1.0f : 0.0f, picture.linear ? 1.0f : 0.0f,
                    writesStencil ? MaskAlphaCut : NoAlphaCut, 0.0f);
    block.SetTexture(ids.mainTex, picture.texture);
    block.SetTexture(ids.glyphTex, draw.atlas != nullptr ? GlyphTextureFor(*draw.atlas, draw.atlasPage) : nullptr);

    const Material& material = MaterialFor(draw);
    Shader& shader = ShaderFor(draw, material);
    shader.Bind(material.Values(), &block);
    RenderState state = shader.State();
    // A canvas seen from behind or mirrored by a negative scale has its triangles wound the other
    // way; they must still show.
    state.cull = RenderState::Cull::Off;
    state.depthTest = pass.depthTested;
    // Graphics overlap in one plane and are ordered by drawing, so they must not hide each other
    // through depth.
    state.depthWrite = false;
    GraphicsState::Apply(state);
    GraphicsState::BindVertexArray(mesh.VertexArray());
    if (mesh.UsesStencil()) {
        ApplyStencil(draw);
    }
    const bool showsColor =
        draw.kind == CanvasBatchKind::Graphics || (draw.kind == CanvasBatchKind::StencilPush && draw.showMask);
    GraphicsState::SetColorWrites(showsColor);
    GraphicsState::DrawTriangles(draw.firstIndex, draw.indexCount);
    GraphicsState::SetColorWrites(true);
}

void ClearDepth(const Pass& pass) {
    GraphicsState::PrepareClear();
    // glClear ignores the viewport but obeys the scissor box, so this keeps the clear inside the
    // canvas's part of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.viewport[0], pass.viewport[1], pass.viewport[2], pass.viewport[3]);
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void DrawEmbedded(const CanvasBatch& draw, const CanvasGpuMesh& mesh) {
    if (mesh.UsesStencil()) {
        ApplyStencil(draw);
    }
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(draw.embedded)) {
        RenderPipeline::DrawRenderer(*renderer);
    }
}

/// The world's view values, swapped for those of a pass of models inside a canvas, and put back after.
class EmbeddedView {
public:
    EmbeddedView(const Pass& pass, bool overlay) : _overlay(overlay) {
        const PropertyIds& ids = Ids();
        _shadow = Shader::GetGlobalVector(Shader::IDToProperty(ids.shadowParams));
        _fog = Shader::GetGlobalVector(Shader::IDToProperty(ids.fogParams));
        _light = Shader::GetGlobalVector(Shader::IDToProperty(ids.lightDirection));
        // Only the first shadow number and the third fog number become 0; the rest pass through.
        Shader::SetGlobalVector(ids.shadowParams, {0.0f, _shadow.y, _shadow.z, _shadow.w});
        Shader::SetGlobalVector(ids.fogParams, {_fog.x, _fog.y, 0.0f, _fog.w});
        if (overlay) {
            Shader::SetGlobalMatrix(ids.matrixVP, render::FromGlm(pass.modelToClip));
            // Matches OverlayPass: the eye stands over the middle of the screen, 10000 units in
            // front of the plane, and looks along +z.
            const float centerX = static_cast<float>(pass.viewport[2]) * 0.5f;
            const float centerY = static_cast<float>(pass.viewport[3]) * 0.5f;
            Shader::SetGlobalVector(ids.cameraPosition, {centerX, centerY, -OverlayDepth, 1.0f});
            Shader::SetGlobalVector(ids.cameraForward, {0.0f, 0.0f, 1.0f, 0.0f});
            const Vector3 towards = OverlayLightTowards;
            Shader::SetGlobalVector(ids.lightDirection, {towards.x, towards.y, towards.z, 0.0f});
        }
    }
    ~EmbeddedView() {
        const PropertyIds& ids = Ids();
        Shader::SetGlobalVector(ids.shadowParams, _shadow);
        Shader::SetGlobalVector(ids.fogParams, _fog);
        if (_overlay) {
            Shader::SetGlobalVector(ids.lightDirection, _light);
        }
    }
    EmbeddedView(const EmbeddedView&) = delete;
    EmbeddedView& operator=(const EmbeddedView&) = delete;

private:
    bool _overlay;
    Vector4 _shadow;
    Vector4 _fog;
    Vector4 _light;
};

void DrawParticles(const CanvasBatch& draw, const CanvasGpuMesh& mesh, const Pass& pass) {
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(draw.embedded)) {
        if (mesh.UsesStencil()) {
            ApplyStencil(draw);
        }
        CanvasParticleQuads::Draw(*particles, pass.right, pass.up);
    }
}

void DrawCanvas(const Canvas& canvas, const Pass& pass, bool overlay) {
    const CanvasDrawList& list = canvas.DrawList();
    if (list.batches.empty()) {
        return;
    }
    CanvasGpuMesh& mesh = MeshFor(canvas);
    if (mesh.Sync(canvas)) {
        ++State().statistics.meshUploads;
    }
    // Vertices stay in canvas space and the canvas's placement goes into this matrix, so the
    // placement can change without new vertices.
    const glm::mat4 toClip = pass.worldToClip * render::ToGlm(canvas.CanvasToWorld());
    if (mesh.UsesStencil()) {
        glEnable(GL_STENCIL_TEST);
        // glClear obeys the stencil write mask, so every bit has to be writable before the clear.
        // Each canvas that masks starts from 0.
        glStencilMask(StencilBits);
        glEnable(GL_SCISSOR_TEST);
        glScissor(pass.viewport[0], pass.viewport[1], pass.viewport[2], pass.viewport[3]);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    const auto& draws = mesh.Draws();
    for (std::size_t i = 0; i < draws.size(); ++i) {
        if (draws[i].kind != CanvasBatchKind::Embedded) {
            DrawGraphics(draws[i], mesh, pass, toClip);
            continue;
        }
        // One view and one depth clear serve the whole run of embedded draws. The view's
        // destructor runs at the end of this turn of the loop, before the next graphics are drawn.
        const EmbeddedView view(pass, overlay);
        if (pass.ownsDepth) {
            ClearDepth(pass);
        }
        for (; i < draws.size() && draws[i].kind == CanvasBatchKind::Embedded; ++i) {
            DrawEmbedded(draws[i], mesh);
            DrawParticles(draws[i], mesh, pass);
        }
        // The inner loop stopped on the first draw after the run; stepping back lets the outer ++i
        // land on it. With embedded draws at 2 and 3, i goes to 4, back to 3, then to 4 again.
        --i;
    }
    if (mesh.UsesStencil()) {
        glDisable(GL_STENCIL_TEST);
    }
    // Lets go of a borrowed texture pointer, which the block doesn't keep alive.
    State().block.SetTexture(Ids().mainTex, nullptr);
}

// Clip z is flattened to the middle of the depth range: a camera canvas shows whatever its plane distance is.
glm::mat4 Flattened(glm::mat4 worldToClip) {
    // glm indexes columns first, so [column][2] is the z row. Clip z becomes 0 whatever w is, and
    // 0 / w lands midway between near and far.
    for (int column = 0; column < 4; ++column) {
        worldToClip[column][2] = 0.0f;
    }
    return worldToClip;
}

Pass OverlayPass(int width, int height) {
    Pass pass;
    const float halfWidth = static_cast<float>(width) * 0.5f;
    const float halfHeight = static_cast<float>(height) * 0.5f;
    glm::mat4 view(1.0f);
    // At 800 x 600, pixel (400, 300) moves to the origin and the plane z = 0 to depth 10000, the
    // middle of the 0 to 20000 range below, which leaves models 10000 units either way.
    view[3] = glm::vec4(-halfWidth, -halfHeight, OverlayDepth, 1.0f);
    pass.modelToClip = render::Orthographic(halfWidth, halfHeight, 0.0f, 2.0f * OverlayDepth) * view;
    pass.worldToClip = Flattened(pass.modelToClip);
    pass.ownsDepth = true;
    pass.viewport[2] = width;
    pass.viewport[3] = height;
    return pass;
}

Pass CameraPass(const Camera& camera, bool worldCanvas) {
    Pass pass;
    pass.modelToClip = render::ToGlm(camera.WorldToClip());
    // World canvases keep true depth, so the scene can hide them; camera canvases are flattened
    // and may clear depth instead.
    pass.worldToClip = worldCanvas ? pass.modelToClip : Flattened(pass.modelToClip);
    pass.depthTested = worldCanvas;
    pass.ownsDepth = !worldCanvas;
    const Rect pixels = camera.PixelRect();
    pass.viewport[0] = static_cast<int>(pixels.x);
    pass.viewport[1] = static_cast<int>(pixels.y);
    pass.viewport[2] = static_cast<int>(pixels.width);
    pass.viewport[3] = static_cast<int>(pixels.height);
    pass.right = camera.GetTransform().Right();
    pass.up = camera.GetTransform().Up();
    return pass;
}

} // namespace

void CanvasRenderer::PrepareFrame() {
    // During the draw step the canvases are drawn as they stand; at other times they are brought
    // up to date first.
    if (FrameLoop::CurrentStep() != FrameStep::Draw) {
        Canvas::ForceUpdateCanvases();
    }
}

void CanvasRenderer::DrawForCamera(Camera& camera) {
    RegisterOnce();
    RendererState& state = State();
    Canvas::SortedCanvases(state.sorted);
    const ICanvasCamera* self = &camera;
    bool worldPassReady = false;
    Pass pass;
    for (const Canvas* canvas : state.sorted) {
        // The camera's culling mask applies to world canvases alone; the loop below goes by the
        // root canvas's camera.
        if (canvas->EffectiveRenderMode() == RenderMode::WorldSpace &&
            (camera.CullingMask() & Layers::Bit(canvas->GetSceneObject().Layer())) != 0) {
            if (!worldPassReady) {
                pass = CameraPass(camera, true);
                worldPassReady = true;
            }
            DrawCanvas(*canvas, pass, false);
        }
    }
    bool cameraPassReady = false;
    for (const Canvas* canvas : state.sorted) {
        if (canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceCamera &&
            canvas->RootCanvas().WorldCamera() == self) {
            if (!cameraPassReady) {
                pass = CameraPass(camera, false);
                cameraPassReady = true;
            }
            DrawCanvas(*canvas, pass, false);
        }
    }
}

void CanvasRenderer::DrawOverlays(RenderTexture* screenTarget, int width, int height) {
    RegisterOnce();
    RendererState& state = State();
    ++state.frame;
    Canvas::SortedCanvases(state.sorted);
    if (screenTarget != nullptr) {
        screenTarget->BindForDrawing();
    } else {
        GraphicsState::BindFramebuffer(0);
    }
    GraphicsState::Viewport(0, 0, width, height);
    const Pass pass = OverlayPass(width, height);
    for (const Canvas* canvas : state.sorted) {
        if (canvas->EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
            DrawCanvas(*canvas, pass, true);
        }
    }
    // Comes after the drawing, so that the overlays' meshes and pages already carry this frame's
    // stamp.
    Prune();
}

CanvasRenderer::Statistics CanvasRenderer::GetStatistics() {
    return State().statistics;
}

// Goes through the same cache as drawing, so it may upload, counts in the statistics and renews
// the page's stamp.
std::shared_ptr<Texture> CanvasRenderer::GlyphPage(const GlyphAtlas& atlas, int page) {
    return GlyphTextureFor(atlas, page);
}

} // namespace engine
