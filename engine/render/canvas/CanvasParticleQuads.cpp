/*
 * Forwards canvas particle drawing to the world's ParticlePass, so both share its buffers and
 * Release drops them for both.
 */
#include "engine/render/canvas/CanvasParticleQuads.h"

#include "engine/render/ParticlePass.h"

namespace engine {
namespace {

constexpr const char* DefaultParticleMaterial = "sprite";

} // namespace

void CanvasParticleQuads::Draw(const ParticleSystem& system, const Vector3& right, const Vector3& up) {
    ParticlePass::DrawFacing(system, right, up, DefaultParticleMaterial);
}

void CanvasParticleQuads::Release() {
    ParticlePass::Release();
}

} // namespace engine
