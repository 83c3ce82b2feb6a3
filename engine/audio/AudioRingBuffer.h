#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Stereo frames passed from the game's thread (the only writer) to the device's thread (the only reader) without
/// locks. Neither side ever waits: a writer that finds it full drops what doesn't fit, a reader that finds it short
/// pads with silence.
class AudioRingBuffer {
public:
    /// Room for at least `capacityFrames` frames.
    explicit AudioRingBuffer(std::size_t capacityFrames);

    /// Appends interleaved stereo frames; returns how many frames were kept.
    std::size_t Write(std::span<const float> stereo);
    /// Fills `stereo` with the oldest frames, then silence; returns how many frames were real.
    std::size_t Read(std::span<float> stereo);

    /// Frames waiting to be read.
    std::size_t Buffered() const;
    std::size_t Capacity() const { return _mask + 1; }
    /// Forgets what waits. Only while no reader runs.
    void Clear();

private:
    std::vector<float> _samples;
    std::size_t _mask;
    std::atomic<std::size_t> _written{0};
    std::atomic<std::size_t> _read{0};
};

} // namespace engine
