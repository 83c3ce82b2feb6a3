/*
 * Tests the buffer between mixing and the sound device, then the engine with a real device if
 * there is one. In both, a full buffer drops frames and the writer goes on without waiting.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioRingBuffer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

TEST(AudioRingBuffer, DropsWhatDoesNotFitAndPadsWithSilence) {
    // The capacity counts stereo frames, not floats: of the six frames offered, four fit.
    AudioRingBuffer ring(4);
    const std::vector<float> frames{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    EXPECT_EQ(ring.Write(frames), 4u);
    EXPECT_EQ(ring.Buffered(), 4u);
    std::vector<float> out(6, -1.0f);
    EXPECT_EQ(ring.Read(out), 3u);
    EXPECT_EQ(out, (std::vector<float>{1, 1, 2, 2, 3, 3}));
    // Skips eight floats, which are the four frames already written. One old frame remains, so the
    // two new ones fit and the next read finds three, padding the fourth with zeros.
    EXPECT_EQ(ring.Write(std::span(frames).subspan(8)), 2u); // wraps around the end
    std::vector<float> rest(8, -1.0f);
    EXPECT_EQ(ring.Read(rest), 3u);
    EXPECT_EQ(rest, (std::vector<float>{4, 4, 5, 5, 6, 6, 0, 0}));
}

TEST(AudioEngine, DeviceOrNoneTheGameNeverWaits) {
    AudioEngine& engine = AudioEngine::Instance();
    const bool opened = engine.OpenDevice();
    // Holds with or without sound hardware, so the test doesn't depend on the machine.
    EXPECT_EQ(engine.HasDevice(), opened);
    AudioPlayer player;
    player.SetClip(testing_audio::ConstantClip(0.1f, 0.2));
    player.Play();
    testing_audio::RunFor(1.0); // far more than the ring holds: the rest is dropped, not waited for
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(engine.MixedFrames(), AudioSampleRate);
    engine.CloseDevice();
    EXPECT_FALSE(engine.HasDevice());
}

} // namespace
} // namespace engine
