/*
 * Streams samples to disk behind a header that first claims no data, then goes back in Stop to
 * write the real size over it. This relies on both headers having the same length, since a longer
 * one would overwrite samples.
 */
#include "engine/audio/AudioRecorder.h"

#include <limits>

#include "engine/audio/WavFile.h"

namespace engine {
namespace {

constexpr int RecordedChannels = 2;
constexpr std::int64_t BytesPerFrame = RecordedChannels * sizeof(float);
// A RIFF size field holds 32 bits: past that the file stops growing rather than lying about its size.
constexpr std::int64_t MaximumFrames = (std::numeric_limits<std::uint32_t>::max() - 64) / BytesPerFrame;

} // namespace

AudioRecorder::~AudioRecorder() {
    Stop();
}

bool AudioRecorder::Start(const std::string& path) {
    Stop();
    _file = std::fopen(path.c_str(), "wb");
    _frames = 0;
    _failed = false;
    if (_file == nullptr) {
        return false;
    }
    const auto header = WavFile::FloatHeader(RecordedChannels, 0);
    _failed = std::fwrite(header.data(), 1, header.size(), _file) != header.size();
    return !_failed;
}

void AudioRecorder::Append(std::span<const float> stereo) {
    if (_file == nullptr || _failed) {
        return;
    }
    // An odd last sample is left out. Once MaximumFrames is reached, frames becomes 0 and further
    // blocks are ignored without counting as a failure.
    const std::int64_t frames =
        std::min<std::int64_t>(static_cast<std::int64_t>(stereo.size()) / RecordedChannels, MaximumFrames - _frames);
    const auto count = static_cast<std::size_t>(frames * RecordedChannels);
    if (count > 0 && std::fwrite(stereo.data(), sizeof(float), count, _file) != count) {
        // After a short write no later block is appended, so the file gets no gap in its middle,
        // and Stop will return false.
        _failed = true;
        return;
    }
    _frames += frames;
}

bool AudioRecorder::Stop() {
    if (_file == nullptr) {
        return false;
    }
    const auto header = WavFile::FloatHeader(RecordedChannels, static_cast<std::uint32_t>(_frames * BytesPerFrame));
    bool ok = !_failed && std::fseek(_file, 0, SEEK_SET) == 0 &&
              std::fwrite(header.data(), 1, header.size(), _file) == header.size();
    // fclose comes first in the expression so that the file is closed even after a failure. Its
    // result counts because it flushes what is still buffered.
    ok = std::fclose(_file) == 0 && ok;
    _file = nullptr;
    return ok;
}

} // namespace engine
