/*
 * Checks the path from JSON recipes and scores to finished clips: parsing, synthesis, scaling into
 * headroom, conversion to sixteen bits and caching in the sound library. Some tests load the
 * shipped sound files, others render short texts written in place, and they examine the samples
 * directly without playing them. Rendering must be repeatable, because several tests compare two
 * independent renders sample by sample. Faulty input must raise an error that names the file and
 * the place.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/MusicScore.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Synthesiser.h"
#include "engine/core/Errors.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using namespace testing_audio;

// Holds both short effects and the stereo tune, so the loop below covers both kinds of file.
constexpr const char* ExampleSounds[] = {"pop", "whoosh", "tap", "box_open", "chime", "cosy_room"};

TEST(Synthesiser, ExamplesRenderTheSameEveryTimeWithHeadroomAndSoftEdges) {
    SoundLibrary first(SoundsFolder());
    // A second library has its own cache, so the samples compared below come from a separate
    // render and not from the same clip.
    SoundLibrary second(SoundsFolder());
    for (const char* name : ExampleSounds) {
        const auto clip = first.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        const auto again = second.Load(name);
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), again->Samples())) << name;
        EXPECT_EQ(first.Load(name), clip) << name; // cached
        EXPECT_GT(clip->Peak(), 0.05f) << name;
        EXPECT_LE(clip->Peak(), Synthesiser::HeadroomPeak) << name;
        // Mono clips are the short effects. They must start and end on exact zero, since a jump
        // from or to silence is heard as a click; the tune loops instead and is checked by its
        // loop point further down.
        if (clip->Channels() == 1) {
            EXPECT_GT(clip->Length(), 0.05) << name;
            EXPECT_LT(clip->Length(), 3.0) << name;
            EXPECT_EQ(clip->Samples().front(), 0.0f) << name;
            EXPECT_EQ(clip->Samples().back(), 0.0f) << name;
        }
    }
}

TEST(Synthesiser, TunesAreHeldInSixteenBitsWithinOneStepOfTheirRenderAndNeverLouder) {
    SoundLibrary library(SoundsFolder());
    const auto clip = library.Load("cosy_room");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->IsSixteenBits());
    const std::string file = SoundsFolder() + "/cosy_room.json";
    // Renders the same score directly, without the library's conversion, as the floating-point
    // reference.
    const std::vector<float> wide = MusicScore::Read(JsonFields::ParseFile(file), file).RenderSamples();
    const std::vector<float> narrow = clip->Samples();
    ASSERT_EQ(narrow.size(), wide.size());
    EXPECT_EQ(clip->Frames() * 2, static_cast<std::int64_t>(wide.size()));
    float largestError = 0.0f;
    std::size_t louder = 0;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        largestError = std::max(largestError, std::abs(narrow[i] - wide[i]));
        // Conversion drops the fraction towards zero, so a sample may lose up to one step but its
        // magnitude can't grow. Rounding to the nearest step would make some samples louder and
        // fail this count.
        louder += std::abs(narrow[i]) > std::abs(wide[i]) ? 1 : 0;
    }
    EXPECT_LT(largestError, 1.0f / 32767.0f);
    EXPECT_EQ(louder, 0u);
    // Samples are interleaved, so channel 1 of a frame lies at twice the frame index plus one.
    EXPECT_EQ(clip->Sample(clip->Frames() / 2, 1), narrow[static_cast<std::size_t>(clip->Frames() / 2) * 2 + 1]);
}

TEST(AudioClip, SixteenBitSamplesReadAsFractionsOfFullScale) {
    // Four values in two channels make two frames, (0, 32767) and (-32767, 16384). Full scale is
    // 32767 on both sides, so it reads as exactly 1 or -1.
    const AudioClip clip("narrow", 2, std::vector<std::int16_t>{0, 32767, -32767, 16384});
    EXPECT_EQ(clip.Frames(), 2);
    EXPECT_FLOAT_EQ(clip.Sample(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(1, 0), -1.0f);
    EXPECT_FLOAT_EQ(clip.Sample(1, 1), 16384.0f / 32767.0f);
    // Frame 2 is one past the end and reads as silence.
    EXPECT_EQ(clip.Sample(2, 0), 0.0f);
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
    // Values beyond full scale are clamped to 32767 either way. The rest are cut towards zero:
    // -0.7 * 32767 = -22936.9 becomes -22936.
    EXPECT_EQ(AudioClip::ToSixteenBits(std::vector<float>{1.5f, -2.0f, 0.49999f / 32767.0f, -0.7f}),
              (std::vector<std::int16_t>{32767, -32767, 0, -22936}));
    // Three values can't be shared out over two channels, so the constructor refuses them.
    EXPECT_THROW(AudioClip("odd", 2, std::vector<std::int16_t>{1, 2, 3}), ArgumentOutOfRangeError);
}

TEST(Synthesiser, LouderThanFullScaleIsScaledIntoHeadroom) {
    const auto recipe = R"({"layers": [{"wave": "square", "frequency": 220, "hold": 0.2}], "gain": 12})";
    const auto clip = SoundLibrary::Render(JsonFields::Parse(recipe, "loud.json"), "loud", "loud.json");
    // The peak must land on the limit itself and not merely below it, so a loud recipe keeps as
    // much level as the headroom allows.
    EXPECT_NEAR(clip->Peak(), Synthesiser::HeadroomPeak, 1e-4f);
}

TEST(Synthesiser, PitchSweepMovesTheFrequency) {
    // A sine swept down an octave crosses zero half as often at its end as at its start.
    const auto recipe = R"({"layers": [{"frequency": 800, "sweep": {"semitones": -12, "time": 0.2},
        "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01}, "hold": 0.6}]})";
    const auto clip = SoundLibrary::Render(JsonFields::Parse(recipe, "sweep.json"), "sweep", "sweep.json");
    const auto crossings = [&](double from, double to) {
        int count = 0;
        for (auto i = static_cast<std::int64_t>(from * AudioSampleRate); i < to * AudioSampleRate; ++i) {
            // Counts a crossing when two neighbouring samples differ in sign, with zero taken as
            // positive.
            count += (clip->Sample(i, 0) < 0.0f) != (clip->Sample(i + 1, 0) < 0.0f) ? 1 : 0;
        }
        return count;
    };
    // A sine crosses zero twice per cycle. The sweep is over at 0.2 s, so this stretch holds a
    // steady 400 Hz and 2 * 400 * 0.2 = 160 crossings.
    EXPECT_NEAR(crossings(0.3, 0.5), 2 * 400 * 0.2, 3);
    // The sweep has barely begun here, so about 2 * 800 * 0.01 = 16 crossings are expected, and
    // the tolerance of 3 covers the small drop.
    EXPECT_NEAR(crossings(0.01, 0.02), 2 * 800 * 0.01, 3);
}

TEST(Synthesiser, RecipeFaultsNameTheFileAndThePlace) {
    // The first five texts are recipes and the rest are scores; one Render call takes both. In the
    // score whose notes run past the end, "C4 3" and "D4 2" make five beats in a bar of four.
    // Layers of an instrument may not set a frequency, although layers of a recipe may.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"envelope": {"atack": 0.1}}]})", "r.json: /layers/0/envelope/atack: unknown field."},
        {R"({"layers": [{"wave": "sawtooth"}]})", "r.json: /layers/0/wave: \"sawtooth\" is none"},
        {R"({"layers": [{"frequency": -3}]})", "r.json: /layers/0/frequency: -3 lies outside"},
        {R"({"layers": []})", "r.json: /layers: a list of at least one layer"},
        {R"({"layers": [{}], "reverb": {"mix": "lots"}})", "r.json: /reverb/mix: a number was expected."},
        {R"({"tempo": 90, "instruments": {}, "tracks": [{"instrument": "harp", "notes": []}]})",
         "r.json: /tracks/0/instrument: no instrument is called \"harp\"."},
        {R"({"tempo": 90, "bars": 1, "instruments": {"i": {"layers": [{}]}},
             "tracks": [{"instrument": "i", "notes": ["C4 1", "H4 1"]}]})",
         "r.json: /tracks/0/notes/1: \"H4 1\": a pitch is"},
        {R"({"tempo": 90, "bars": 1, "instruments": {"i": {"layers": [{}]}},
             "tracks": [{"instrument": "i", "notes": ["C4 3", "D4 2"]}]})",
         "r.json: /tracks/0/notes/1: the notes run past the end of the loop."},
        {R"({"tempo": 90, "instruments": {"i": {"layers": [{"frequency": 3}]}}, "tracks": []})",
         "r.json: /instruments/i/layers/0/frequency: unknown field."},
        {R"({"tempo": 90, "instruments": {"i": {"layers": [{}]}}, "tracks": [{"instrument": "i", "notes": ["C4 "]}]})",
         "r.json: /tracks/0/notes/0: \"C4 \": the length in beats"},
    };
    for (const auto& [text, message] : cases) {
        try {
            SoundLibrary::Render(JsonFields::Parse(text, "r.json"), "r", "r.json");
            ADD_FAILURE() << "no error for " << text;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(MusicScore, PitchNamesGiveEqualTemperedFrequencies) {
    // Each semitone is a factor of 2^(1/12) counted from A4. C4 lies nine below it: 440 *
    // 2^(-9/12) = 261.626.
    const std::pair<const char*, float> known[] = {
        {"A4", 440.0f}, {"C4", 261.626f}, {"F#3", 184.997f}, {"Bb2", 116.541f}, {"C#5", 554.365f}, {"A0", 27.5f},
    };
    for (const auto& [name, hz] : known) {
        ASSERT_TRUE(MusicScore::PitchFrequency(name).has_value()) << name;
        EXPECT_NEAR(*MusicScore::PitchFrequency(name), hz, 0.01f) << name;
    }
    // Covers an unknown or lower-case letter, a missing octave, trailing text and an octave out of
    // range. The "r" that stands for a rest in the notes of a score is no pitch either.
    for (const char* wrong : {"H4", "C", "C#", "c4", "C4x", "", "C99", "r"}) {
        EXPECT_FALSE(MusicScore::PitchFrequency(wrong).has_value()) << wrong;
    }
}

// The largest step between neighbouring samples across the loop point, over both channels.
float LoopStep(const AudioClip& clip) {
    float step = 0.0f;
    for (int channel = 0; channel < 2; ++channel) {
        step = std::max(step, std::fabs(clip.Sample(clip.Frames() - 1, channel) - clip.Sample(0, channel)));
    }
    return step;
}

TEST(MusicScore, ShippedScoreLastsItsBarsAndLoopsWithoutAClick) {
    SoundLibrary library(SoundsFolder());
    const auto clip = library.Load("cosy_room");
    ASSERT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 24 * 4 * 60.0 / 80.0, 1e-4); // twenty-four bars of four beats at 80 a minute
    // When looping, the last frame is followed directly by the first, so a large step between them
    // would click at every repeat.
    EXPECT_LT(LoopStep(*clip), 0.01f);
}

TEST(MusicScore, NoteRingingPastTheLoopEndWrapsIntoItsStart) {
    // One long pad note held to the very end: without the wrap, its release would be cut at the loop point.
    const auto score = R"({"tempo": 120, "bars": 1, "instruments": {"pad": {"layers": [
        {"wave": "sine", "envelope": {"attack": 0.3, "decay": 0, "sustain": 1, "release": 1.0}}]}},
        "tracks": [{"instrument": "pad", "legato": 1, "notes": ["r 1", "A3 3"]}], "reverb": {"mix": 0.3}})";
    const auto clip = SoundLibrary::Render(JsonFields::Parse(score, "s.json"), "s", "s.json");
    EXPECT_EQ(clip->Frames(), AudioSampleRate * 2);                                      // 4 beats at 120 per minute
    // Both samples lie within the opening rest, so sound there can only come from the wrapped
    // tail. Two are added because a single one might fall on a zero crossing.
    EXPECT_GT(std::fabs(clip->Sample(200, 0)) + std::fabs(clip->Sample(400, 0)), 0.01f); // the tail, heard at the start
    EXPECT_LT(LoopStep(*clip), 0.02f);
}

// Names that climb out of the folder, start at the root or begin with "./" are treated like a
// missing sound: the result is null, not an exception.
TEST(SoundLibrary, MissingAndEscapingNamesGiveNoClip) {
    SoundLibrary library(SoundsFolder());
    EXPECT_EQ(library.Load("no_such_sound"), nullptr);
    for (const char* escaping : {"../sounds/pop", "/etc/passwd", "a/../../pop", "./pop", ""}) {
        EXPECT_EQ(library.Load(escaping), nullptr) << escaping;
    }
}

TEST(SoundLibrary, RenderedAheadGivesTheSameClipsAndStillReportsFaultsOnLoad) {
    const std::filesystem::path folder = TempPath("ahead-sounds");
    std::filesystem::create_directories(folder / "ui");
    // Placed in a subfolder, so that rendering ahead has to find nested files and keep them under
    // the name "ui/pop".
    std::filesystem::copy_file(std::filesystem::path(SoundsFolder()) / "pop.json", folder / "ui" / "pop.json");
    std::filesystem::copy_file(std::filesystem::path(SoundsFolder()) / "cosy_room.json", folder / "cosy_room.json");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // a library reads it.
    std::ofstream(folder / "broken.json") << R"({"layers": [{"wave": "kazoo"}]})";

    // This library renders on demand and supplies the expected samples for the one that renders
    // ahead.
    SoundLibrary plain(folder.string());
    SoundLibrary ahead(folder.string());
    ahead.RenderAhead();
    ahead.RenderAhead(); // nothing is rendered twice
    EXPECT_TRUE(ahead.RenderTuneAhead("cosy_room")) << "a tune renders ahead once asked for";
    // Asking for a tune without a file returns false and raises no error.
    EXPECT_FALSE(ahead.RenderTuneAhead("missing"));
    for (const char* name : {"cosy_room", "ui/pop"}) {
        const auto clip = ahead.Load(name);
        ASSERT_NE(clip, nullptr) << name;
        const auto expected = plain.Load(name);
        EXPECT_EQ(clip->Name(), expected->Name());
        EXPECT_EQ(clip->Channels(), expected->Channels()) << name;
        EXPECT_TRUE(std::ranges::equal(clip->Samples(), expected->Samples())) << name;
        EXPECT_EQ(ahead.Load(name), clip) << name; // cached
    }
    // RenderAhead has met this faulty file already without throwing; the error is left for whoever
    // loads the sound.
    EXPECT_THROW(ahead.Load("broken"), Error);
    EXPECT_THROW(ahead.Load("broken"), Error) << "a fault is reported on every load, as without rendering ahead";
    EXPECT_EQ(ahead.Load("missing"), nullptr);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine
