/*
 * Manages framebuffers that cameras draw into and a pool that reuses them. A target starts as a
 * mere description; Create makes its GPU objects on first use and again when the device generation
 * has changed. Drawing goes to the multisampled buffer if there is one, and Resolve must run
 * before the texture holds that image. Raw GL binds bypass the GraphicsState cache, so the methods
 * that make them invalidate it afterwards. The pool also keeps the active target as a plain,
 * non-owning pointer.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Caps the count a target remembers; the device's own limit is applied later, in Create.
constexpr int MaxSamplesAsked = 4;

struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    RenderTexture* active = nullptr;
    bool registered = false;
};

// Never destroyed: pooled targets must not be deleted after the context is gone at exit.
Pool& GetPool() {
    static Pool& pool = *new Pool;
    return pool;
}

// 24-bit depth comes with a stencil, which interface masks draw into.
GLenum DepthFormat(int bits) {
    return bits >= 24 ? GL_DEPTH24_STENCIL8 : GL_DEPTH_COMPONENT16;
}

// Must use the same threshold as DepthFormat, since a combined depth-stencil buffer has to be
// attached at the combined point for its stencil to work.
GLenum DepthAttachment(int bits) {
    return bits >= 24 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
}

// Checks the framebuffer bound at the moment, so it has to follow the bind and all attachments. An
// incomplete target is logged, not thrown.
void CheckComplete(const char* what) {
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Render target {} is incomplete (status 0x{:x})", what, status);
    }
}

} // namespace

// Depth is rounded up to a supported size: 8 becomes 16, 20 becomes 24, and zero or less means no
// depth buffer. No GPU work happens here, so a target can be constructed before the device exists.
RenderTexture::RenderTexture(int width, int height, int depthBits, int samples)
    : _depthBits(depthBits <= 0 ? 0 : (depthBits <= 16 ? 16 : 24)), _samples(std::clamp(samples, 1, MaxSamplesAsked)) {
    if (width < 1 || height < 1) {
        throw ArgumentOutOfRangeError("A render target needs at least one pixel each way.");
    }
    _width = width;
    _height = height;
}

// Clears the active pointer if it refers to this target, so that it doesn't dangle.
RenderTexture::~RenderTexture() {
    if (GetPool().active == this) {
        GetPool().active = nullptr;
    }
    Release();
}

// Does nothing while the objects belong to the current device generation, which lets every user
// call it first. When it does build, it leaves one of its own framebuffers bound.
void RenderTexture::Create() {
    if (_framebuffer != 0 && RenderDevice::IsCurrent(_generation)) {
        return;
    }
    if (!RenderDevice::IsInitialized()) {
        throw InvalidOperationError("Render targets need the render device.");
    }
    // Names from an earlier device generation are dropped without deleting them: in the new
    // context the same numbers could belong to other objects.
    _framebuffer = _depth = _msaaFramebuffer = _msaaColor = 0;
    _generation = RenderDevice::Generation();
    // The effective count may be lower than `_samples`: 4 asked on a device that allows 2 gives 2,
    // and a limit of 0 counts as 1.
    const int samples = std::min(_samples, std::max(1, RenderDevice::MaxSamples()));
    const unsigned texture = EnsureHandle();
    // Allocates storage without filling it. The call acts on the texture currently bound, so it
    // relies on EnsureHandle leaving this one bound.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    if (_depthBits > 0) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        if (samples > 1) {
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, DepthFormat(_depthBits), _width, _height);
        } else {
            glRenderbufferStorage(GL_RENDERBUFFER, DepthFormat(_depthBits), _width, _height);
        }
    }
    glGenFramebuffers(1, &_framebuffer);
    GraphicsState::BindFramebuffer(_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    // All attachments of a framebuffer need matching sample counts, so a multisampled depth buffer
    // goes to the multisampled framebuffer below instead.
    if (samples == 1 && _depth != 0) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, DepthAttachment(_depthBits), GL_RENDERBUFFER, _depth);
    }
    CheckComplete("colour");

    if (samples > 1) {
        glGenRenderbuffers(1, &_msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, _msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _width, _height);
        glGenFramebuffers(1, &_msaaFramebuffer);
        GraphicsState::BindFramebuffer(_msaaFramebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _msaaColor);
        if (_depth != 0) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, DepthAttachment(_depthBits), GL_RENDERBUFFER, _depth);
        }
        CheckComplete("multisampled");
    }
}

// Deletes GPU objects only if they belong to the current generation; the names are zeroed either
// way, so calling it twice is harmless and a later Create rebuilds.
void RenderTexture::Release() {
    if (RenderDevice::IsCurrent(_generation)) {
        // Deleting a bound framebuffer makes GL fall back to framebuffer 0, which the cache would
        // not notice. Zero names in the arrays are ignored by GL.
        GraphicsState::Invalidate();
        const GLuint framebuffers[] = {_framebuffer, _msaaFramebuffer};
        const GLuint renderbuffers[] = {_depth, _msaaColor};
        glDeleteFramebuffers(2, framebuffers);
        glDeleteRenderbuffers(2, renderbuffers);
    }
    _framebuffer = _depth = _msaaFramebuffer = _msaaColor = 0;
    DeleteHandle();
}

// Returns 0 without a device, where Create would throw. It does not resolve, so a multisampled
// target's texture shows the last resolved image.
unsigned RenderTexture::NativeHandle() {
    if (!RenderDevice::IsInitialized()) {
        return 0;
    }
    Create();
    return EnsureHandle();
}

void RenderTexture::BindForDrawing() {
    Create();
    GraphicsState::BindFramebuffer(_msaaFramebuffer != 0 ? _msaaFramebuffer : _framebuffer);
    GraphicsState::Viewport(0, 0, _width, _height);
}

void RenderTexture::Resolve() {
    if (_msaaFramebuffer == 0 || !RenderDevice::IsCurrent(_generation)) {
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        // A multisampled source can't be scaled in a blit, so both rectangles are the same size.
        // Only colour is copied; depth stays behind.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    // Both bindings changed behind the cache.
    GraphicsState::Invalidate();
}

void RenderTexture::BlitToScreen(int width, int height) {
    Create();
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Equal sizes copy pixel for pixel; any other size is smoothed by linear filtering.
    const GLenum filter = width == _width && height == _height ? GL_NEAREST : GL_LINEAR;
    {
        [[maybe_unused]] const DriverAllocationsUnchecked unchecked;
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, filter);
    }
    GraphicsState::Invalidate();
}

// Resolves first because pixels can't be read from a multisampled framebuffer. Only the read
// binding is set.
void RenderTexture::BindActiveForReading() {
    RenderTexture* active = GetPool().active;
    if (active != nullptr) {
        active->Create();
        active->Resolve();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, active->_framebuffer);
    } else {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    }
    GraphicsState::Invalidate();
}

RenderTexture* RenderTexture::Active() {
    return GetPool().active;
}

void RenderTexture::SetActive(RenderTexture* target) {
    GetPool().active = target;
}

// Reuses the first free target whose size, depth and samples all match. It is not cleared, so the
// caller must not count on its contents.
std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, int samples) {
    Pool& pool = GetPool();
    if (!pool.registered) {
        pool.registered = true;
        RenderDevice::AddShutdownHandler([] { GetPool().free.clear(); });
    }
    // The probe runs the request through the constructor's checks and rounding, so a request for
    // 20 depth bits finds a pooled 24-bit target, and a bad size throws before the search.
    const RenderTexture probe(width, height, depthBits, samples);
    for (auto it = pool.free.begin(); it != pool.free.end(); ++it) {
        RenderTexture& candidate = **it;
        if (candidate.Width() == width && candidate.Height() == height && candidate._depthBits == probe._depthBits &&
            candidate._samples == probe._samples) {
            std::shared_ptr<RenderTexture> found = std::move(*it);
            pool.free.erase(it);
            return found;
        }
    }
    return std::make_shared<RenderTexture>(width, height, depthBits, samples);
}

// Takes ownership back and keeps the GPU objects for reuse. The caller should drop its other
// references, since the next GetTemporary may hand the target to someone else.
void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> target) {
    if (target == nullptr) {
        return;
    }
    if (GetPool().active == target.get()) {
        GetPool().active = nullptr;
    }
    GetPool().free.push_back(std::move(target));
}

} // namespace engine
