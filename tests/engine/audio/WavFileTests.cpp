/*
 * Checks WAV output and input through raw header bytes and decoded samples. One test records the
 * engine's output, reads the file back with ReadBytes and inspects fields by offset with U32
 * before decoding it. The others start from a valid file image built by PcmFile, with a 44-byte
 * header, and load it or damage chosen bytes first, so their offsets depend on the order in which
 * PcmFile appends its fields.
 */
#include <cstdint>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Errors.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using namespace testing_audio;

// Binary mode keeps line-end translation from altering the bytes. A file that cannot be opened
// yields an empty vector, which the caller's size assertion then reports.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian read with no bounds check, so `at + 3` must lie inside the vector. The top byte is
// widened to unsigned first, because a byte of 128 or more shifted by 24 does not fit a signed
// int.
std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A 16-bit PCM file with `frames` frames of `channels` channels at `rate`, each sample `value`.
std::vector<std::uint8_t> PcmFile(int channels, std::uint32_t rate, std::uint32_t frames, std::int16_t value) {
    std::vector<std::uint8_t> bytes;
    const auto put32 = [&](std::uint32_t v) {
        for (int s = 0; s < 32; s += 8) {
            bytes.push_back(static_cast<std::uint8_t>(v >> s));
        }
    };
    const auto put16 = [&](std::uint16_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    const std::uint32_t dataBytes = frames * channels * 2;
    bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the tag and the size field itself: 44 header bytes less 8 is 36.
    put32(36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(static_cast<std::uint16_t>(channels));
    put32(rate);
    put32(rate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames * channels; ++i) {
        put16(static_cast<std::uint16_t>(value));
    }
    return bytes;
}

TEST(AudioRecorder, WritesAValidFloatWaveOfTheMasterOutput) {
    AudioPlayer player;
    player.SetClip(ConstantClip(0.25f, 1.0));
    player.Play();
    const std::string path = TempPath("recorded.wav");
    ASSERT_TRUE(AudioEngine::Instance().StartRecording(path));
    RunFor(0.5);
    ASSERT_TRUE(AudioEngine::Instance().StopRecording());
    EXPECT_FALSE(AudioEngine::Instance().StopRecording());

    const auto bytes = ReadBytes(path);
    const std::uint32_t frames = AudioSampleRate / 2;
    // Ends the test on a wrong size, since the reads below index without checks. Half a second is
    // 24000 frames of two 4-byte floats, so 192000 bytes follow the header.
    ASSERT_EQ(bytes.size(), WavFile::FloatHeaderBytes + frames * 8);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(U32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(bytes[20], 3); // float samples
    EXPECT_EQ(bytes[22], 2); // stereo
    EXPECT_EQ(U32(bytes, 24), 48000u);
    EXPECT_EQ(U32(bytes, 16), 18u); // the long format chunk that float samples need
    EXPECT_EQ(std::string(bytes.begin() + 38, bytes.begin() + 42), "fact");
    EXPECT_EQ(U32(bytes, 46), frames);
    EXPECT_EQ(std::string(bytes.begin() + 50, bytes.begin() + 54), "data");
    EXPECT_EQ(U32(bytes, 54), frames * 8);
    const auto contents = WavFile::Decode(bytes, path);
    EXPECT_EQ(contents.samples.size(), frames * 2);
    EXPECT_EQ(contents.samples[1000], 0.25f);
}

TEST(WavFile, ReadsPcmAndResamplesToTheEngineRate) {
    const auto path = TempPath("pcm.wav");
    const auto bytes = PcmFile(2, 24000, 1200, 16384);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto clip = WavFile::Load(path, "pcm");
    EXPECT_EQ(clip->Channels(), 2);
    // 1200 frames at 24000 Hz last 0.05 s, which is 2400 frames at 48000 Hz.
    EXPECT_EQ(clip->Frames(), 2400);
    EXPECT_EQ(clip->Sample(100, 1), 0.5f);
}

TEST(WavFile, DamagedFilesAreRefusedOrReadOnlyAsFarAsTheyGo) {
    auto truncated = PcmFile(1, 48000, 100, 1000);
    // 244 bytes less 51 leaves 149 after the header: 74 whole samples and one odd byte, which is
    // dropped.
    truncated.resize(truncated.size() - 51); // a recording cut off mid-sample
    EXPECT_EQ(WavFile::Decode(truncated, "cut.wav").samples.size(), 74u);

    auto huge = PcmFile(1, 48000, 4, 1000);
    huge[40] = huge[41] = huge[42] = huge[43] = 0xFF; // data chunk claims 4 GiB
    EXPECT_EQ(WavFile::Decode(huge, "huge.wav").samples.size(), 4u);

    const auto refuse = [](std::vector<std::uint8_t> bytes, const char* why) {
        EXPECT_THROW(WavFile::Decode(bytes, "bad.wav"), Error) << why;
    };
    auto noFormat = PcmFile(1, 48000, 4, 0);
    noFormat[12] = 'x';
    refuse(noFormat, "no format chunk");
    auto adpcm = PcmFile(1, 48000, 4, 0);
    adpcm[20] = 2;
    refuse(adpcm, "compressed samples");
    auto surround = PcmFile(1, 48000, 4, 0);
    surround[22] = 6;
    refuse(surround, "six channels");
    auto shortFormat = PcmFile(1, 48000, 4, 0);
    shortFormat[16] = 8;
    refuse(shortFormat, "format chunk too short");
    refuse({'R', 'I', 'F', 'F'}, "too short for a header");
}

} // namespace
} // namespace engine
