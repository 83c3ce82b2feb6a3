/*
 * Turns the scene into a frame: the shadow map is updated first, then each camera draws its sorted
 * meshes, particles and canvases, and the overlays go on top. A camera without a texture of its
 * own draws into a shared multisampled target, copied to the window at the end, or straight into
 * the window when antialiasing is off. Meshes become a list of draw items, culled and sorted so
 * that the drawing loop can skip repeated bindings and join small meshes. The lists, the targets
 * and the frame count live in one shared state, so the steps of a frame must keep their order.
 * Single cameras and single renderers can be drawn on request through the same steps.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicBatch.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderMath.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture2D.h"
#include "engine/render/canvas/CanvasRenderer.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int DrawOrder = 100;

// One submesh of one renderer, ready to sort and draw. The pointers are borrowed, so a list is
// good just for the draw it was filled for; it is cleared before the next use.
struct DrawItem {
    const Renderer* renderer;
    const Mesh* mesh;
    const Material* material;
    Shader* shader; // the material's, or its untextured twin when nothing gives it a texture
    std::uint32_t subMesh;
    int queue;
    float distance;      // along the camera's forward axis
    std::uint32_t order; // position in the renderer list: the last tie-breaker
};

// The lists are members so that their storage is reused from frame to frame instead of being
// allocated again.
struct PipelineState {
    std::vector<Renderer*> renderers;
    std::vector<DrawItem> items;
    // `DrawRenderer` fills this list of its own, so that a call leaves the camera's `items`
    // untouched.
    std::vector<DrawItem> embeddedItems;
    std::vector<Camera*> cameras;
    std::vector<const Camera*> viewers;
    std::shared_ptr<ShadowMap> shadowMap = std::make_shared<ShadowMap>();
    // Null while antialiasing is off; cameras without a texture then draw into the window's
    // framebuffer.
    std::shared_ptr<RenderTexture> screenTarget;
    DynamicBatch batch;
    // Counts the frames of `RenderFrame`; visible renderers are marked with this number.
    std::uint64_t frames = 0;
    bool inFrame = false;
};

// Never destroyed: GPU objects must not be deleted after the context is gone at exit.
PipelineState& State() {
    static PipelineState& state = *new PipelineState;
    return state;
}

class DrawSystem final : public FrameSystem {
public:
    void Run(FrameStep) override {
        if (FrameLoop::IsDrawing() && RenderDevice::IsInitialized()) {
            RenderPipeline::RenderFrame();
        }
    }
};

// Runs inside `RenderDevice::Shutdown`, while the context can still delete objects. The shadow map
// object itself stays, since later updates go on using it; the screen target is made anew by
// `PrepareScreenTarget`.
void ReleaseDeviceObjects() {
    State().shadowMap->Release();
    State().screenTarget.reset();
    ParticlePass::Release();
}

// The program `material` draws with on `renderer`: its shader's untextured twin when neither the renderer's block,
// the material nor the globals give "_MainTex" a texture other than plain white, since sampling white changes
// nothing.
Shader& ShaderFor(const Material& material, const Renderer& renderer) {
    static const int mainTex = Shader::PropertyToID("_MainTex");
    Shader& shader = material.GetShader();
    Shader* twin = shader.Untextured();
    if (twin == nullptr) {
        return shader;
    }
    // A property that is missing, or set without a texture, counts as white here.
    const auto textured = [](const ShaderValue* value) {
        return value != nullptr && value->texture != nullptr && !value->texture->IsPlainWhite();
    };
    // One real texture in any of the three places is enough for the full shader, even if another
    // place overrides it with white: a white block over a wooden material still gets the textured
    // program, which costs a sample but draws the same.
    if (renderer.HasPropertyBlock() && textured(renderer.GetPropertyBlock().Values().Find(mainTex))) {
        return shader;
    }
    if (textured(material.Values().Find(mainTex)) || textured(Shader::Globals().Find(mainTex))) {
        return shader;
    }
    return *twin;
}

// A strict order for `std::sort`: the queue decides first, then transparent and opaque items
// follow different rules. Every step must compare both items by the same value and return false on
// a full tie, or the sort's behaviour is undefined.
bool DrawOrderLess(const DrawItem& a, const DrawItem& b) {
    if (a.queue != b.queue) {
        return a.queue < b.queue;
    }
    // The queues are equal here, so testing one item is enough. Blending depends on what is
    // already drawn, so after the sorting order the farthest goes first: distance 9 before
    // distance 4.
    if (a.queue >= Material::TransparentQueue) {
        if (a.renderer->SortingOrder() != b.renderer->SortingOrder()) {
            return a.renderer->SortingOrder() < b.renderer->SortingOrder();
        }
        if (a.distance != b.distance) {
            return a.distance > b.distance;
        }
        return a.order < b.order;
    }
    // Opaque items may be drawn in any order as far as the image goes, so they are grouped by
    // shader and material to spare bindings in `DrawItems` and to bring batchable neighbours
    // together.
    const std::uint64_t shaderA = a.shader->SortKey();
    const std::uint64_t shaderB = b.shader->SortKey();
    if (shaderA != shaderB) {
        return shaderA < shaderB;
    }
    if (a.material->SortKey() != b.material->SortKey()) {
        return a.material->SortKey() < b.material->SortKey();
    }
    // Nearest first within a material: what lies behind then fails the depth test before it is shaded.
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    // At equal distance, items of the same mesh come together, so its vertex array is bound once
    // for them.
    if (a.mesh->Version() != b.mesh->Version()) {
        return a.mesh->Version() < b.mesh->Version();
    }
    return a.order < b.order;
}

// Writes the values shared by all shaders for the camera about to draw. They are global, so the
// next camera replaces them, and this must run again before its items are drawn.
void SetCameraGlobals(const Camera& camera, const glm::mat4& viewProjection) {
    static const int matrixVP = Shader::PropertyToID("_MatrixVP");
    static const int position = Shader::PropertyToID("_CameraPosition");
    static const int forward = Shader::PropertyToID("_CameraForward");
    static const int time = Shader::PropertyToID("_Time");
    static const int lightDirection = Shader::PropertyToID("_LightDirection");
    static const int lightColor = Shader::PropertyToID("_LightColor");
    Shader::SetGlobalMatrix(matrixVP, render::FromGlm(viewProjection));
    const Vector3 p = camera.GetTransform().Position();
    const Vector3 f = camera.GetTransform().Forward();
    // The fourth component tells shaders the projection: 1 for orthographic, 0 for perspective.
    Shader::SetGlobalVector(position, {p.x, p.y, p.z, camera.Orthographic() ? 1.0f : 0.0f});
    Shader::SetGlobalVector(forward, {f.x, f.y, f.z, 0.0f});
    const auto t = static_cast<float>(Time::TimeSinceStart());
    // At 10 seconds the vector is (10, 0.5, 20, 30).
    Shader::SetGlobalVector(time, {t, t / 20.0f, t * 2.0f, t * 3.0f});
    const Light* light = Light::Main();
    if (light != nullptr) {
        // A light shines along its forward axis; shaders get the opposite, the direction from a
        // surface to the light.
        const Vector3 towards = -light->GetTransform().Forward();
        const Vector4 color = Shader::LinearColor(light->GetColor()) * light->Intensity();
        Shader::SetGlobalVector(lightDirection, {towards.x, towards.y, towards.z, 0.0f});
        Shader::SetGlobalVector(lightColor, {color.x, color.y, color.z, 1.0f});
    } else {
        // Without a light the colour is black and its fourth component 0 instead of 1; both
        // globals are still written, or the values of a light since gone would linger.
        Shader::SetGlobalVector(lightDirection, {0.0f, 1.0f, 0.0f, 0.0f});
        Shader::SetGlobalVector(lightColor, {0.0f, 0.0f, 0.0f, 0.0f});
    }
    RenderSettings::Apply();
}

// Binds what `camera` draws into; false when its viewport is empty.
bool BindTarget(Camera& camera) {
    PipelineState& state = State();
    if (camera.TargetTexture() != nullptr) {
        camera.TargetTexture()->BindForDrawing();
    } else if (state.screenTarget != nullptr) {
        state.screenTarget->BindForDrawing();
    } else {
        GraphicsState::BindFramebuffer(0);
    }
    // The casts drop fractions, so a viewport 0.8 pixels wide counts as empty. Returning before
    // the clear leaves the target's contents as they were.
    const engine::Rect pixels = camera.PixelRect();
    const int x = static_cast<int>(pixels.x);
    const int y = static_cast<int>(pixels.y);
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    if (width <= 0 || height <= 0) {
        return false;
    }
    GraphicsState::Viewport(x, y, width, height);
    GLbitfield bits = 0;
    // A skybox camera clears to its background colour just as a solid one does. With flags other
    // than these three no bit is set, and the camera draws over the colour and depth already
    // there.
    if (camera.ClearFlags() == CameraClearFlags::Skybox || camera.ClearFlags() == CameraClearFlags::SolidColor) {
        // The background is written as the screen stores colours: encoded, as authored.
        const Color background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        bits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.ClearFlags() == CameraClearFlags::Depth) {
        bits = GL_DEPTH_BUFFER_BIT;
    }
    if (bits != 0) {
        GraphicsState::PrepareClear();
        // `glClear` ignores the viewport but obeys the scissor: without it, a camera covering half
        // the screen would wipe the other half too.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        {
            [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
            glClear(bits);
        }
        // Left on, the scissor would also cut whatever is drawn next to this camera's rectangle.
        glDisable(GL_SCISSOR_TEST);
    }
    return true;
}

// Fills `items` with what `camera` sees, in drawing order. `viewProjection` must be the matrix the
// shaders get, or culling and drawing would disagree.
void CollectItems(const Camera& camera, const glm::mat4& viewProjection) {
    PipelineState& state = State();
    state.items.clear();
    const render::Frustum frustum(viewProjection);
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    const std::uint32_t mask = camera.CullingMask();
    const MeshDetail detail = MeshDetail::ForCamera(camera);
    const auto renderers = Renderer::All();
    for (std::uint32_t index = 0; index < renderers.size(); ++index) {
        const Renderer* renderer = renderers[index];
        if ((mask & Layers::Bit(renderer->GetSceneObject().Layer())) == 0 || renderer->IsInsideCanvas()) {
            continue;
        }
        // The whole mesh decides whether there is anything to draw; the detail level is picked
        // further down, once the distance is known.
        const Mesh* whole = renderer->DrawnMesh();
        if (whole == nullptr || whole->SubMeshes().empty()) {
            continue;
        }
        const Bounds bounds = renderer->GetBounds();
        if (!frustum.Overlaps(bounds)) {
            continue;
        }
        // Marked once the bounds pass the frustum, before materials are looked at, so a renderer
        // with no usable material is marked as well.
        renderer->MarkVisible(state.frames);
        const Vector3 center = (bounds.Min() + bounds.Max()) * 0.5f;
        // Depth along the view axis, not the straight distance: from the origin looking along +Z,
        // a centre at (3, 0, 4) is at 4, not 5. Behind the eye it is negative.
        const float distance = Vector3::Dot(center - eye, forward);
        // From here on submeshes and materials must come from the picked mesh, since its submesh
        // list needn't match that of the whole one.
        const Mesh* mesh = &detail.Pick(*whole, *renderer, distance);
        const auto& subMeshes = mesh->SubMeshes();
        for (std::uint32_t i = 0; i < subMeshes.size(); ++i) {
            const Material* material = renderer->MaterialFor(i, *mesh);
            if (material == nullptr || subMeshes[i].indexCount == 0) {
                continue;
            }
            state.items.push_back({renderer, mesh, material, &ShaderFor(*material, *renderer), i,
                                   material->RenderQueue(), distance, index});
        }
    }
    std::sort(state.items.begin(), state.items.end(), &DrawOrderLess);
}

// Whether `item` may join a batch of small meshes drawn as one in world space.
bool Batchable(const DrawItem& item) {
    // A batch is drawn with one set of bound values, so a renderer with a property block of its
    // own can't join. Transparent items are drawn one by one in their sorted order.
    return item.queue < Material::TransparentQueue && !item.renderer->HasPropertyBlock() &&
           item.material->GetShader().State().batch && DynamicBatch::Accepts(*item.mesh);
}

// Draws `items` in the order given, remembering what was bound last to skip repeated work. The
// memory is local and starts empty, so the first item drawn sets up everything whatever ran
// before.
void DrawItems(const std::vector<DrawItem>& items) {
    DynamicBatch& batch = State().batch;
    const Material* lastMaterial = nullptr;
    const Renderer* lastBlockOwner = nullptr;
    const Mesh* lastMesh = nullptr;
    const Renderer* lastRenderer = nullptr;
    Shader* shader = nullptr;
    for (std::size_t index = 0; index < items.size();) {
        const DrawItem& item = items[index];
        const bool hasBlock = item.renderer->HasPropertyBlock();
        // A block forces a binding for its own item and for the next one, which must not inherit
        // its values: with one material and a block on the second of three items, all three bind.
        // Comparing materials covers the shader too, because without a block `ShaderFor` chooses
        // by material and globals alone.
        if (item.material != lastMaterial || hasBlock || lastBlockOwner != nullptr) {
            shader = item.shader;
            const ShaderValues* block = hasBlock ? &item.renderer->GetPropertyBlock().Values() : nullptr;
            shader->Bind(item.material->Values(), block);
            GraphicsState::Apply(shader->State());
            lastMaterial = item.material;
            lastBlockOwner = hasBlock ? item.renderer : nullptr;
            // The matrices are set through the shader, so after a new binding they must be given
            // again even for the same renderer.
            lastRenderer = nullptr;
        }
        // Small meshes that follow one another with the same material go in one draw, moved on the CPU.
        std::size_t end = index + 1;
        if (Batchable(item)) {
            while (end < items.size() && items[end].material == item.material && Batchable(items[end])) {
                ++end;
            }
        }
        // A run of one gains nothing from copying and takes the ordinary path below.
        if (end - index > 1) {
            for (; index < end; ++index) {
                const DrawItem& part = items[index];
                // A full batch is drawn and emptied first, so a long run may take several draws;
                // the flush after the loop draws the rest.
                if (!batch.HasRoom(*part.mesh)) {
                    batch.Flush(*shader);
                }
                const SubMesh& range = part.mesh->SubMeshes()[part.subMesh];
                batch.Add(part.renderer, *part.mesh, part.renderer->GetTransform().LocalToWorldMatrix(),
                          range.indexStart, range.indexCount);
            }
            batch.Flush(*shader);
            // Forgetting both makes the next item bind its vertex array and set its matrices
            // again, whatever the batch left behind.
            lastMesh = nullptr;
            lastRenderer = nullptr;
            continue;
        }
        // Advanced before the `continue` below, or a mesh without GPU data would be tried forever.
        // `item` still refers to the current one.
        ++index;
        if (item.mesh != lastMesh) {
            const GpuMesh* gpu = GpuMeshCache::Get(*item.mesh);
            if (gpu == nullptr) {
                continue;
            }
            GraphicsState::BindVertexArray(gpu->vertexArray);
            lastMesh = item.mesh;
        }
        if (item.renderer != lastRenderer) {
            const glm::mat4 world = render::ToGlm(item.renderer->GetTransform().LocalToWorldMatrix());
            float objectToWorld[16];
            float normalMatrix[16];
            render::CopyTo(world, objectToWorld);
            // Normals need the inverse transpose to stay perpendicular under uneven scale: where a
            // scale of (2, 1, 1) doubles x in positions, it halves x in normals.
            render::CopyTo(glm::transpose(glm::inverse(world)), normalMatrix);
            shader->SetObjectMatrices(objectToWorld, normalMatrix);
            lastRenderer = item.renderer;
        }
        const SubMesh& range = item.mesh->SubMeshes()[item.subMesh];
        GraphicsState::DrawTriangles(range.indexStart, range.indexCount);
    }
}

// `extra`: a camera drawn now that may not be among the enabled ones.
void UpdateShadows(const Camera* extra = nullptr) {
    PipelineState& state = State();
    const auto all = Renderer::All();
    state.renderers.assign(all.begin(), all.end());
    const Camera* reference = Camera::Main();
    if (reference == nullptr && !Camera::AllCameras().empty()) {
        reference = Camera::AllCameras().front();
    }
    state.viewers.assign(Camera::AllCameras().begin(), Camera::AllCameras().end());
    // Added only when absent, so that no camera is listed twice.
    if (extra != nullptr && std::find(state.viewers.begin(), state.viewers.end(), extra) == state.viewers.end()) {
        state.viewers.push_back(extra);
    }
    state.shadowMap->Update(Light::Main(), reference, state.renderers, state.viewers);
    static const int shadowMap = Shader::PropertyToID("_ShadowMap");
    Shader::SetGlobalTexture(shadowMap, state.shadowMap);
}

// Draws one camera from start to end. Both events are raised even when the viewport is empty;
// `PreRender` comes before the target and matrices are read, so its handlers can still change
// them.
void DrawCamera(Camera& camera) {
    camera.PreRender.Raise(camera);
    if (BindTarget(camera)) {
        const glm::mat4 viewProjection =
            render::ToGlm(camera.ProjectionMatrix()) * render::ToGlm(camera.WorldToCameraMatrix());
        SetCameraGlobals(camera, viewProjection);
        CollectItems(camera, viewProjection);
        // Meshes go first, transparent ones included, then particles and then canvases, so that
        // later layers blend over what is already drawn.
        DrawItems(State().items);
        ParticlePass::DrawForCamera(camera);
        CanvasRenderer::DrawForCamera(camera);
    }
    camera.PostRender.Raise(camera);
    // Resolved after `PostRender`, so that anything its handlers draw into the texture is
    // included.
    if (camera.TargetTexture() != nullptr) {
        camera.TargetTexture()->Resolve();
    }
}

// Must run before the cameras are drawn, because `BindTarget` chooses by whether this target
// exists. It is kept between frames and replaced when the window's size or the sample count
// changes.
void PrepareScreenTarget() {
    PipelineState& state = State();
    const int samples = QualitySettings::AntiAliasing();
    if (samples <= 1) {
        state.screenTarget.reset();
        return;
    }
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (state.screenTarget == nullptr || state.screenTarget->Width() != width ||
        state.screenTarget->Height() != height || state.screenTarget->Samples() != samples) {
        state.screenTarget = std::make_shared<RenderTexture>(width, height, 24, samples);
    }
}

} // namespace

// Hooks drawing into the frame loop and the release into the device's shutdown. The drawing
// functions call it too, so the flag matters: a second registration would draw the scene twice per
// frame.
void RenderPipeline::Install() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    // Static, because the frame loop goes on calling it after this function returns.
    static DrawSystem system;
    FrameLoop::Add(FrameStep::Draw, DrawOrder, system);
    RenderDevice::AddShutdownHandler(&ReleaseDeviceObjects);
}

// Draws the whole frame but doesn't show it; swapping is the job of `RenderDevice::Present`.
void RenderPipeline::RenderFrame() {
    if (!RenderDevice::IsInitialized()) {
        return;
    }
    Install();
    CanvasRenderer::PrepareFrame();
    PipelineState& state = State();
    // Raised before any camera collects its items, so that renderers seen now carry this frame's
    // number.
    ++state.frames;
    GraphicsState::BeginFrame();
    PrepareScreenTarget();
    UpdateShadows();
    // Handlers of the render events may enable or disable cameras: walk a copy.
    const auto cameras = Camera::AllCameras();
    state.cameras.assign(cameras.begin(), cameras.end());
    // A camera that a handler disables during the walk is still drawn this time; one it enables
    // waits for the next frame.
    for (Camera* camera : state.cameras) {
        DrawCamera(*camera);
    }
    // Overlays must come before the copy to the window, or with antialiasing on they would miss
    // the target that is copied.
    CanvasRenderer::DrawOverlays(state.screenTarget.get(), Screen::Width(), Screen::Height());
    if (state.screenTarget != nullptr) {
        state.screenTarget->BlitToScreen(Screen::Width(), Screen::Height());
    }
    GraphicsState::EndFrame();
    GpuMeshCache::EndFrame();
}

// Draws one camera at once, enabled or not. The frame count stays as it is, so renderers seen here
// are marked with the latest frame's number.
void RenderPipeline::RenderCamera(Camera& camera) {
    if (!RenderDevice::IsInitialized()) {
        return;
    }
    Install();
    UpdateShadows(&camera);
    DrawCamera(camera);
}

// Draws a single renderer without culling or detail levels, into the target already bound and with
// the globals in force; the caller must have set up both.
void RenderPipeline::DrawRenderer(const Renderer& renderer) {
    PipelineState& state = State();
    state.embeddedItems.clear();
    const Mesh* mesh = renderer.DrawnMesh();
    if (mesh == nullptr) {
        return;
    }
    const auto& subMeshes = mesh->SubMeshes();
    for (std::uint32_t i = 0; i < subMeshes.size(); ++i) {
        const Material* material = renderer.MaterialFor(i, *mesh);
        if (material != nullptr && subMeshes[i].indexCount != 0) {
            // All submeshes get distance 0 and their index as order, so transparent ones in the
            // same queue are drawn in submesh order.
            state.embeddedItems.push_back(
                {&renderer, mesh, material, &ShaderFor(*material, renderer), i, material->RenderQueue(), 0.0f, i});
        }
    }
    std::sort(state.embeddedItems.begin(), state.embeddedItems.end(), &DrawOrderLess);
    DrawItems(state.embeddedItems);
}

std::shared_ptr<Texture2D> RenderPipeline::ReadScreen() {
    if (!RenderDevice::IsInitialized()) {
        return nullptr;
    }
    auto image = std::make_shared<Texture2D>(Screen::Width(), Screen::Height(), TextureFormat::RGB24, true);
    RenderTexture* active = RenderTexture::Active();
    // No active texture during the read, so that the pixels come from the screen; the caller's
    // choice is put back afterwards.
    RenderTexture::SetActive(nullptr);
    image->ReadPixels(0, 0, image->Width(), image->Height());
    RenderTexture::SetActive(active);
    return image;
}

// Draws a complete new frame, events included, and saves it. The device is tested first because
// `ReadScreen` gives null without one and its result is used directly. `error` may be null.
bool RenderPipeline::CaptureFrame(const std::filesystem::path& path, std::string* error) {
    if (!RenderDevice::IsInitialized()) {
        if (error != nullptr) {
            *error = "there is no render device";
        }
        return false;
    }
    RenderFrame();
    return ReadScreen()->SavePNG(path, error);
}

FrameStatistics RenderPipeline::LastFrameStatistics() {
    return GraphicsState::LastFrame();
}

// Frames from `RenderFrame` while a device was up, captures included; cameras drawn through
// `RenderCamera` don't count.
std::uint64_t RenderPipeline::DrawnFrameCount() {
    return State().frames;
}

std::uint64_t RenderPipeline::ShadowMapRenderCount() {
    return State().shadowMap->RenderCount();
}

} // namespace engine
