/*
 * Turns RIFF WAVE bytes into float samples, and float samples back into such a file. `Decode`
 * walks the chunks, lets `ParseFormat` reject sample layouts that `DecodeSample` has no case for,
 * and converts the data only after the walk has found both chunks. `Load` feeds a file through
 * `Decode` and then `Resample`, while `Write` puts the bytes of `FloatHeader` in front of the raw
 * samples. No state is kept between calls.
 */
#include "engine/audio/WavFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatFloat = 3;
constexpr std::uint16_t FormatExtensible = 0xFFFE;
// "RIFF", a 32-bit size and "WAVE"; the first chunk starts right after them.
constexpr std::size_t RiffHeaderBytes = 12;
// A four-character id and the 32-bit length of the body, which does not count these 8 bytes.
constexpr std::size_t ChunkHeaderBytes = 8;
constexpr std::size_t FormatChunkMinimum = 16;
// An extensible format chunk keeps its real format tag in the first two bytes of the subformat id,
// which starts here.
constexpr std::size_t ExtensibleSubformatOffset = 24;
constexpr int MaximumSampleRate = 384000;

// Reads little-endian whatever the machine's own byte order. There is no bounds check: the caller
// must make sure that `at + 4` does not pass the end.
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Appends the lowest byte first, so 0x12345678 becomes 78 56 34 12.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// The fields of a format chunk that decoding needs. `tag` ends up as the subformat's tag when the
// file uses the extensible form.
struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

// Converts the sample that starts at byte `at`. It relies on `ParseFormat` having limited `bits`
// to 8, 16, 24 or 32 and on the caller keeping the whole sample inside `bytes`.
float DecodeSample(std::span<const std::uint8_t> bytes, std::size_t at, const Format& format) {
    switch (format.bits) {
    case 8:
        // 8-bit WAVE samples are unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255
        // gives about 0.992.
        return (static_cast<float>(bytes[at]) - 128.0f) / 128.0f;
    case 16:
        return static_cast<float>(static_cast<std::int16_t>(ReadU16(bytes, at))) / 32768.0f;
    case 24: {
        // The three bytes go into the top of the word so that the sample's sign bit becomes the
        // word's; the shift right by 8 then extends it. FF FF FF becomes 0xFFFFFF00, which is
        // -256, and after the shift -1.
        const std::int32_t value = static_cast<std::int32_t>((static_cast<std::uint32_t>(bytes[at]) << 8) |
                                                             (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
                                                             (static_cast<std::uint32_t>(bytes[at + 2]) << 24));
        return static_cast<float>(value >> 8) / 8388608.0f;
    }
    default: {
        const std::uint32_t raw = ReadU32(bytes, at);
        if (format.tag == FormatFloat) {
            float value = 0.0f;
            std::memcpy(&value, &raw, sizeof(value));
            // NaN and infinity become silence, since a clamp alone would let NaN through to
            // whatever mixes the samples.
            return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
        }
        // The division is done in double because a float can't hold every 32-bit integer; rounding
        // then happens once, at the end.
        return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(raw)) / 2147483648.0);
    }
    }
}

// Reads the fields at their fixed offsets and throws unless the decoder can handle the
// combination. Whatever it returns has 1 or 2 channels and at least 8 bits, so the frame size
// computed from it is never zero.
Format ParseFormat(std::span<const std::uint8_t> chunk, const std::string& fileName) {
    if (chunk.size() < FormatChunkMinimum) {
        throw Error(fmt::format("{}: the format chunk is too short.", fileName));
    }
    Format format;
    format.tag = ReadU16(chunk, 0);
    format.channels = ReadU16(chunk, 2);
    // A rate above the limit is cut to one past it before the cast. A value such as 0xFFFFFFFF
    // therefore can't turn negative as an `int`, and still fails the range check below.
    format.sampleRate = static_cast<int>(std::min<std::uint32_t>(ReadU32(chunk, 4), MaximumSampleRate + 1));
    format.bits = ReadU16(chunk, 14);
    // An extensible chunk too short to hold the subformat keeps the tag 0xFFFE and is rejected as
    // an unsupported format.
    if (format.tag == FormatExtensible && chunk.size() >= ExtensibleSubformatOffset + 2) {
        format.tag = ReadU16(chunk, ExtensibleSubformatOffset);
    }
    const bool pcm =
        format.tag == FormatPcm && (format.bits == 8 || format.bits == 16 || format.bits == 24 || format.bits == 32);
    const bool floating = format.tag == FormatFloat && format.bits == 32;
    if (!pcm && !floating) {
        throw Error(fmt::format("{}: only integer PCM (8 to 32 bits) and 32-bit float samples are read.", fileName));
    }
    if (format.channels != 1 && format.channels != 2) {
        throw Error(fmt::format("{}: only mono and stereo files are read.", fileName));
    }
    if (format.sampleRate <= 0 || format.sampleRate > MaximumSampleRate) {
        throw Error(fmt::format("{}: the sample rate is out of range.", fileName));
    }
    return format;
}

// Interpolates linearly between the two source frames around each output time. A file at half the
// engine's rate has a step of 0.5, so 3 frames become 6, and output frame 5 falls at source
// position 2.5.
std::vector<float> Resample(const std::vector<float>& samples, int channels, int fromRate) {
    if (fromRate == AudioSampleRate || samples.empty()) {
        return samples;
    }
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const double step = static_cast<double>(fromRate) / AudioSampleRate;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    std::vector<float> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        const auto left = static_cast<std::size_t>(at);
        // The last source frame has no right neighbour, so it stands in for its own. At position
        // 2.5 of 3 frames, left and right are both 2 and the last value is held.
        const std::size_t right = std::min(left + 1, frames - 1);
        const auto fraction = static_cast<float>(at - static_cast<double>(left));
        for (int channel = 0; channel < channels; ++channel) {
            // Samples are interleaved, so the frame index is multiplied by the channel count and
            // each channel blends only with itself.
            const float a = samples[left * channels + channel];
            const float b = samples[right * channels + channel];
            out[frame * channels + channel] = a + (b - a) * fraction;
        }
    }
    return out;
}

} // namespace

// Chunks may come in any order, because samples are converted only after the walk. Unknown chunks
// are skipped, the first data chunk counts, and a later format chunk replaces an earlier one.
WavFile::Contents WavFile::Decode(std::span<const std::uint8_t> bytes, const std::string& fileName) {
    if (bytes.size() < RiffHeaderBytes || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw Error(fmt::format("{}: not a RIFF WAVE file.", fileName));
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool hasData = false;
    std::size_t at = RiffHeaderBytes;
    // Runs only while a whole chunk header is left, which keeps the id and length reads inside the
    // file; fewer than 8 stray bytes at the end are ignored.
    while (at + ChunkHeaderBytes <= bytes.size()) {
        const std::uint32_t declared = ReadU32(bytes, at + 4);
        const std::size_t body = at + ChunkHeaderBytes;
        // A data chunk cut short (a recording that was never finished) keeps what is there.
        const std::size_t size = std::min<std::size_t>(declared, bytes.size() - body);
        const auto chunk = bytes.subspan(body, size);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            format = ParseFormat(chunk, fileName);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && !hasData) {
            data = chunk;
            hasData = true;
        }
        // Chunk bodies are padded to an even length and the padding byte is not part of the
        // declared size: a 5-byte body at 20 puts the next header at 26.
        at = body + size + (size & 1U);
    }
    if (!format || !hasData) {
        throw Error(fmt::format("{}: the file has no format or no data chunk.", fileName));
    }
    const std::size_t frameBytes = static_cast<std::size_t>(format->bits / 8) * format->channels;
    // Integer division drops an incomplete last frame. With 16-bit stereo a frame has 4 bytes, so
    // 10 bytes of data give 2 frames, or 4 samples. An empty data chunk gives no samples and no
    // error.
    const std::size_t frames = data.size() / frameBytes;
    Contents contents{format->channels, format->sampleRate, {}};
    contents.samples.resize(frames * format->channels);
    for (std::size_t i = 0; i < contents.samples.size(); ++i) {
        contents.samples[i] = DecodeSample(data, i * (format->bits / 8), *format);
    }
    return contents;
}

// Reads the whole file into memory first, since `Decode` works on one span. The path serves as the
// file name in its errors.
std::shared_ptr<AudioClip> WavFile::Load(const std::string& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error(fmt::format("{}: the file can't be read.", path));
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Contents contents = Decode(bytes, path);
    return std::make_shared<AudioClip>(name, contents.channels,
                                       Resample(contents.samples, contents.channels, contents.sampleRate));
}

// The pieces add up to `FloatHeaderBytes`: 12 for the RIFF header, 8 + 18 for the format chunk, 8
// + 4 for the fact chunk and 8 for the data chunk's header, 58 in all. Change that constant
// together with any field here.
std::vector<std::uint8_t> WavFile::FloatHeader(int channels, std::uint32_t dataBytes) {
    // Samples that are not integer PCM take the long format chunk (with its extension size) and a fact chunk.
    constexpr std::uint32_t formatBytes = 18;
    constexpr std::uint32_t factBytes = 4;
    constexpr std::uint16_t bits = 32;
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    std::vector<std::uint8_t> header;
    header.reserve(FloatHeaderBytes);
    header.insert(header.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own id and length field, hence 58 - 8 = 50 plus the samples.
    PutU32(header, static_cast<std::uint32_t>(FloatHeaderBytes - ChunkHeaderBytes) + dataBytes);
    header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutU32(header, formatBytes);
    PutU16(header, FormatFloat);
    PutU16(header, static_cast<std::uint16_t>(channels));
    PutU32(header, AudioSampleRate);
    PutU32(header, static_cast<std::uint32_t>(AudioSampleRate) * blockAlign);
    PutU16(header, blockAlign);
    PutU16(header, bits);
    PutU16(header, 0); // no extension
    header.insert(header.end(), {'f', 'a', 'c', 't'});
    PutU32(header, factBytes);
    // The fact chunk holds the number of frames, not of single samples: 800 bytes of stereo at 8
    // bytes per frame give 100.
    PutU32(header, dataBytes / blockAlign);
    header.insert(header.end(), {'d', 'a', 't', 'a'});
    PutU32(header, dataBytes);
    return header;
}

bool WavFile::Write(const std::string& path, int channels, std::span<const float> samples) {
    // Truncating on open means that an existing file loses its old contents even if a later write
    // fails.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        return false;
    }
    const auto header = FloatHeader(channels, static_cast<std::uint32_t>(samples.size_bytes()));
    file.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size_bytes()));
    return static_cast<bool>(file);
}

} // namespace engine
