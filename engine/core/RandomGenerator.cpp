#include "engine/core/RandomGenerator.h"

#include <cmath>

namespace engine {

namespace {

// 24 random bits fill a float's mantissa exactly; dividing by the largest such number puts both 0 and 1 in reach.
constexpr int FloatBits = 24;
constexpr float FloatBitsMax = static_cast<float>((1u << FloatBits) - 1u);
// Points this close to the centre are redrawn before being pushed onto a sphere, where their direction would be
// dominated by rounding.
constexpr float MinSqrRadius = 1e-8f;

constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// SplitMix32: spreads the bits of a seed over a full state word.
std::uint32_t SplitMix(std::uint32_t& x) {
    std::uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

} // namespace

void RandomGenerator::SetSeed(std::uint32_t seed) {
    std::uint32_t mix = seed;
    _state = {SplitMix(mix), SplitMix(mix), SplitMix(mix), SplitMix(mix)};
    if (_state == RandomState{}) {
        _state.s0 = 1;
    }
}

void RandomGenerator::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        SetSeed(0);
        return;
    }
    _state = state;
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint32_t result = RotateLeft(_state.s1 * 5u, 7) * 9u;
    const std::uint32_t t = _state.s1 << 9;
    _state.s2 ^= _state.s0;
    _state.s3 ^= _state.s1;
    _state.s1 ^= _state.s2;
    _state.s0 ^= _state.s3;
    _state.s2 ^= t;
    _state.s3 = RotateLeft(_state.s3, 11);
    return result;
}

float RandomGenerator::Value() {
    return static_cast<float>(NextUInt() >> (32 - FloatBits)) / FloatBitsMax;
}

float RandomGenerator::Range(float min, float max) {
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    const float drawn = min + (max - min) * Value();
    return Clamp(drawn, low, high); // rounding must not step past either end
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Lemire's multiply-and-reject: the low word below the threshold marks a draw that would bias the result.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    while (static_cast<std::uint32_t>(product) < threshold) {
        product = static_cast<std::uint64_t>(NextUInt()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

Vector2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        const float sqrRadius = p.SqrMagnitude();
        if (sqrRadius > MinSqrRadius) {
            return p / std::sqrt(sqrRadius);
        }
    }
}

Quaternion RandomGenerator::RotationUniform() {
    // A uniform point of the 4D unit ball, pushed onto its surface, is a uniform rotation.
    for (;;) {
        const Quaternion q{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float sqrRadius = Quaternion::Dot(q, q);
        if (sqrRadius <= 1.0f && sqrRadius > MinSqrRadius) {
            const float radius = std::sqrt(sqrRadius);
            return {q.x / radius, q.y / radius, q.z / radius, q.w / radius};
        }
    }
}

} // namespace engine
