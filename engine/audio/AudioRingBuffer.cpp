/*
 * Passes frames between two threads through two counters that only grow: Write advances one, Read
 * the other. Their difference is the number of waiting frames, and unsigned arithmetic keeps it
 * right even when a counter wraps.
 */
#include "engine/audio/AudioRingBuffer.h"

#include <algorithm>
#include <bit>

namespace engine {

// Rounding up to a power of two lets a mask replace the modulo: 1000 frames become 1024 slots,
// 2048 floats and a mask of 1023.
AudioRingBuffer::AudioRingBuffer(std::size_t capacityFrames)
    : _samples(2 * std::bit_ceil(std::max<std::size_t>(capacityFrames, 1))),
      _mask(std::bit_ceil(std::max<std::size_t>(capacityFrames, 1)) - 1) {}

std::size_t AudioRingBuffer::Write(std::span<const float> stereo) {
    const std::size_t written = _written.load(std::memory_order_relaxed);
    // Pairs with the release in Read, so a slot counts as free only after its samples were copied
    // out.
    const std::size_t read = _read.load(std::memory_order_acquire);
    // With a capacity of 1024, written at 1030 and read at 10 leave room for 4 frames, the first
    // going to slot 6.
    const std::size_t room = Capacity() - (written - read);
    const std::size_t frames = std::min(stereo.size() / 2, room);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t slot = (written + i) & _mask;
        _samples[2 * slot] = stereo[2 * i];
        _samples[2 * slot + 1] = stereo[2 * i + 1];
    }
    // Must follow the copying: the release makes the samples visible to a reader that sees the new
    // count.
    _written.store(written + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioRingBuffer::Read(std::span<float> stereo) {
    const std::size_t read = _read.load(std::memory_order_relaxed);
    const std::size_t written = _written.load(std::memory_order_acquire);
    const std::size_t wanted = stereo.size() / 2;
    const std::size_t frames = std::min(wanted, written - read);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t slot = (read + i) & _mask;
        stereo[2 * i] = _samples[2 * slot];
        stereo[2 * i + 1] = _samples[2 * slot + 1];
    }
    std::fill(stereo.begin() + static_cast<std::ptrdiff_t>(2 * frames), stereo.end(), 0.0f);
    _read.store(read + frames, std::memory_order_release);
    return frames;
}

std::size_t AudioRingBuffer::Buffered() const {
    return _written.load(std::memory_order_acquire) - _read.load(std::memory_order_acquire);
}

void AudioRingBuffer::Clear() {
    // This moves the counter that Read owns; a Read running meanwhile could put its older position
    // back.
    _read.store(_written.load(std::memory_order_acquire), std::memory_order_release);
}

} // namespace engine
