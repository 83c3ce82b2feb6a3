/*
 * Owns a GL texture name and ties it to the device generation that made it. Sampling settings are
 * only recorded when set; they reach GL the next time the handle is ensured.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include "engine/render/GraphicsState.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {
// Uploads and parameter changes go through this unit so that the units materials use keep their bindings.
constexpr int ScratchUnit = GraphicsState::ShadowMapUnit - 1;
} // namespace

Texture::~Texture() {
    DeleteHandle();
}

void Texture::SetFilter(FilterMode filter) {
    _samplingDirty = _samplingDirty || filter != _filter;
    _filter = filter;
}

void Texture::SetWrap(WrapMode wrap) {
    _samplingDirty = _samplingDirty || wrap != _wrap;
    _wrap = wrap;
}

bool Texture::HasCurrentHandle() const {
    return _handle != 0 && RenderDevice::IsCurrent(_generation);
}

unsigned Texture::EnsureHandle() {
    if (!RenderDevice::IsInitialized()) {
        return 0;
    }
    if (!HasCurrentHandle()) {
        glGenTextures(1, &_handle);
        _generation = RenderDevice::Generation();
        // A new GL texture starts with default sampling, whatever its predecessor had.
        _samplingDirty = true;
    }
    // Bound even when the texture already exists, as callers such as ShadowMap upload to it right
    // afterwards.
    GraphicsState::BindTexture(ScratchUnit, _handle);
    if (_samplingDirty) {
        ApplySampling();
    }
    return _handle;
}

void Texture::ApplySampling() {
    const GLint filter = _filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = _wrap == WrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    // These calls act on the bound texture, so the bind must come first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    _samplingDirty = false;
}

void Texture::DeleteHandle() {
    if (HasCurrentHandle()) {
        GraphicsState::Invalidate();
        glDeleteTextures(1, &_handle);
    }
    // A name from an earlier device generation is dropped without a GL call, since by now it could
    // belong to another texture.
    _handle = 0;
}

} // namespace engine
