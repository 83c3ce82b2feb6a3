#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

namespace engine {

/// Captures stereo frames into a 32-bit float WAVE file as they come, so that a long capture needs no memory. The
/// file is valid once `Stop` has run (it then carries its final size). Main thread only.
class AudioRecorder {
public:
    AudioRecorder() = default;
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    /// Starts a new file at `path` (a capture in progress is finished first); false when it can't be written.
    bool Start(const std::string& path);
    /// Appends interleaved stereo frames; nothing while not recording.
    void Append(std::span<const float> stereo);
    /// Finishes the file; false when nothing was recording or writing failed.
    bool Stop();

    bool IsRecording() const { return _file != nullptr; }
    /// Frames written to the file in progress (or the last one).
    std::int64_t Frames() const { return _frames; }

private:
    std::FILE* _file = nullptr;
    std::int64_t _frames = 0;
    bool _failed = false;
};

} // namespace engine
