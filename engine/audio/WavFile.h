#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// Reading and writing RIFF WAVE files. Reading accepts integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono
/// or stereo, at any rate (resampled linearly to the engine's rate); it checks every size against the file, so a
/// damaged or hostile file gives an error and never a read outside it. Writing produces 32-bit float at the engine's
/// rate.
class WavFile {
public:
    /// What a file holds, before resampling.
    struct Contents {
        int channels = 0;
        int sampleRate = 0;
        std::vector<float> samples; // interleaved, in [-1, 1]
    };

    /// Decodes a whole file held in memory. Throws `Error` naming `fileName` and what is wrong.
    static Contents Decode(std::span<const std::uint8_t> bytes, const std::string& fileName);

    /// Loads the file at `path` as a clip named `name`, resampled to the engine's rate. Throws `Error` when it can't
    /// be read or is no WAVE file that this reader accepts.
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& name);

    /// Writes interleaved float `samples` with `channels` at the engine's rate; false when the file can't be written.
    static bool Write(const std::string& path, int channels, std::span<const float> samples);

    /// Bytes of the header that `FloatHeader` makes.
    static constexpr std::size_t FloatHeaderBytes = 58;

    /// The header of a 32-bit float file at the engine's rate with `dataBytes` of samples; written first by
    /// streaming writers, which rewrite it with the final size when they finish.
    static std::vector<std::uint8_t> FloatHeader(int channels, std::uint32_t dataBytes);
};

} // namespace engine
