/*
 * Turns a JSON score into looping stereo samples. Read checks the whole description and resolves
 * pitches to frequencies and note lengths to beats, so rendering works on plain numbers.
 * RenderSamples then has AddTrack synthesise each track in mono and pan it into a mix longer than
 * the loop, applies the score's own echo and reverb to each channel, and folds the surplus back
 * over the start. Nothing in the score changes while it renders.
 */
#include "engine/audio/MusicScore.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/JsonFields.h"
#include "engine/audio/Synthesiser.h"

namespace engine {
namespace {

constexpr float LowestTempo = 20.0f;
constexpr float HighestTempo = 400.0f;
constexpr float MostBars = 256.0f;
constexpr float MostBeatsPerBar = 16.0f;
constexpr int SemitonesPerOctave = 12;
constexpr int MidiA4 = 69;
constexpr float FrequencyA4 = 440.0f;
constexpr int LowestMidi = 0;
constexpr int HighestMidi = 127;
constexpr int RightChannelSpread = 23; // frames by which the right reverb's delays differ from the left's
// Lengths such as 1/3 have no exact binary form, so a track that fills the loop may add up to
// slightly more than its beats.
constexpr double BeatTolerance = 1.0e-6;

std::optional<double> ParseBeats(std::string_view text) {
    const auto number = [](std::string_view part) -> std::optional<double> {
        double value = 0.0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Requiring the parse to stop at the end of the part rejects trailing text such as "2x",
        // and also "1/2/3", whose second part is "2/3".
        if (error != std::errc() || end != part.data() + part.size() || !std::isfinite(value)) {
            return std::nullopt;
        }
        return value;
    };
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return number(text);
    }
    const auto top = number(text.substr(0, slash));
    const auto bottom = number(text.substr(slash + 1));
    if (!top || !bottom || *bottom == 0.0) {
        return std::nullopt;
    }
    return *top / *bottom;
}

// For "C4+E4 2" the text before the space yields two frequencies, about 261.6 and 329.6 Hz, and
// the rest yields 2 beats. The start beat stays 0 until ReadTrack sets it.
MusicScore::Note ParseNote(const JsonFields& track, const std::string& place, std::string_view text) {
    const std::size_t space = text.find(' ');
    const auto fail = [&](std::string_view why) {
        JsonFields::Throw(track.File(), place, fmt::format("\"{}\": {}", std::string(text), why));
    };
    if (space == std::string_view::npos) {
        fail("a note is \"<pitches> <beats>\".");
    }
    MusicScore::Note note;
    // Several spaces before the length are accepted; spaces with nothing after them leave no
    // length and fail below.
    const std::size_t length = text.find_first_not_of(' ', space);
    const auto beats = length == std::string_view::npos ? std::nullopt : ParseBeats(text.substr(length));
    if (!beats || *beats <= 0.0) {
        fail("the length in beats must be a positive number or fraction.");
    }
    note.beats = *beats;
    std::string_view pitches = text.substr(0, space);
    // A rest is a note without frequencies, but it keeps its length so that ReadTrack can move on
    // by it.
    if (pitches == "r") {
        return note;
    }
    while (!pitches.empty()) {
        const std::size_t plus = pitches.find('+');
        const auto frequency = MusicScore::PitchFrequency(pitches.substr(0, plus));
        if (!frequency) {
            fail("a pitch is a name such as C4, F#3 or Bb2, or r for a rest.");
        }
        note.frequencies.push_back(*frequency);
        pitches = plus == std::string_view::npos ? std::string_view() : pitches.substr(plus + 1);
    }
    return note;
}

// Needs the score's instruments, bars and beats per bar to be filled in already, as it checks the
// track against them.
MusicScore::Track ReadTrack(JsonFields& fields, const MusicScore& score) {
    MusicScore::Track track;
    track.instrument = fields.String("instrument", "");
    if (!score.instruments.contains(track.instrument)) {
        fields.Fail("instrument", fmt::format("no instrument is called \"{}\".", track.instrument));
    }
    track.gain = Decibels::ToGain(fields.Number("gain", 0.0f, Decibels::Silent, Decibels::Maximum));
    track.pan = fields.Number("pan", 0.0f, -1.0f, 1.0f);
    track.legato = fields.Number("legato", track.legato, 0.05f, 1.0f);
    const nlohmann::json* notes = fields.Find("notes");
    if (notes == nullptr || !notes->is_array()) {
        fields.Fail("notes", "a list of notes is required.");
    }
    double beat = 0.0;
    for (std::size_t i = 0; i < notes->size(); ++i) {
        const std::string place = fields.Place(fmt::format("notes/{}", i));
        if (!(*notes)[i].is_string()) {
            JsonFields::Throw(fields.File(), place, "a note is a text such as \"C4+E4 2\".");
        }
        MusicScore::Note note = ParseNote(fields, place, (*notes)[i].get_ref<const std::string&>());
        // Notes follow one another without stated positions: "C4 1", "r 1", "E4 2" start at beats
        // 0, 1 and 2. The rest moves the position on but isn't stored.
        note.startBeat = beat;
        beat += note.beats;
        if (beat > score.LoopBeats() + BeatTolerance) {
            JsonFields::Throw(fields.File(), place, "the notes run past the end of the loop.");
        }
        if (!note.frequencies.empty()) {
            track.notes.push_back(std::move(note));
        }
    }
    fields.RejectUnknown();
    return track;
}

void AddTrack(const MusicScore& score, const MusicScore::Track& track, std::vector<float>& stereo) {
    // The lookup isn't checked here because ReadTrack has refused tracks that name an undefined
    // instrument.
    const SoundRecipe& instrument = score.instruments.find(track.instrument)->second;
    std::vector<float> mono(stereo.size() / 2, 0.0f);
    for (const MusicScore::Note& note : track.notes) {
        // At 120 beats per minute a note of 2 beats lasts 1 s, and a legato of 0.9 holds its key
        // for 0.9 s.
        const double held = note.beats * score.SecondsPerBeat() * track.legato;
        // Each start is rounded from its absolute beat, so rounding errors don't add up along the
        // track.
        const auto start =
            static_cast<std::int64_t>(std::llround(note.startBeat * score.SecondsPerBeat() * AudioSampleRate));
        // Chords are no louder than single notes by much: each voice gives way a little.
        const float amplitude = 1.0f / std::sqrt(static_cast<float>(note.frequencies.size()));
        for (const float frequency : note.frequencies) {
            Synthesiser::AddNote(instrument, frequency, held, amplitude, mono, start);
        }
    }
    Synthesiser::ApplyEffects(instrument, mono, 1, 0);
    // The squares of the two pan factors always sum to 2, which holds the power steady across the
    // field. The centre gives 1 on both sides; hard left gives about 1.414 and 0.
    const double angle = (track.pan + 1.0) * std::numbers::pi / 4.0;
    const auto left = static_cast<float>(std::cos(angle) * std::numbers::sqrt2) * track.gain;
    const auto right = static_cast<float>(std::sin(angle) * std::numbers::sqrt2) * track.gain;
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] += mono[i] * left;
        stereo[2 * i + 1] += mono[i] * right;
    }
}

} // namespace

std::optional<float> MusicScore::PitchFrequency(std::string_view name) {
    // Octave numbers change at C, so A and B sit at the top of their octave, at 9 and 11.
    static constexpr std::array<int, 7> LetterSemitones{9, 11, 0, 2, 4, 5, 7}; // A to G, from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        return std::nullopt;
    }
    int semitone = LetterSemitones[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t at = 1;
    // Accidentals may repeat, so "C##4" is two semitones above C4.
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) {
        semitone += name[at] == '#' ? 1 : -1;
    }
    int octave = 0;
    const auto [end, error] = std::from_chars(name.data() + at, name.data() + name.size(), octave);
    if (error != std::errc() || end != name.data() + name.size() || at == name.size()) {
        return std::nullopt;
    }
    // C4 gives (4 + 1) * 12 + 0 = 60 and A4 gives 69, the reference pitch. The lowest name in
    // range is C-1 at 0, the highest G9 at 127.
    const int midi = (octave + 1) * SemitonesPerOctave + semitone;
    if (midi < LowestMidi || midi > HighestMidi) {
        return std::nullopt;
    }
    return FrequencyA4 * std::exp2(static_cast<float>(midi - MidiA4) / SemitonesPerOctave);
}

// The order matters: tempo, bars and instruments come before the tracks, which are checked against
// them, and unknown fields are rejected once everything has been read.
MusicScore MusicScore::Read(const nlohmann::json& description, const std::string& file) {
    MusicScore score;
    JsonFields root(description, file, "");
    score.tempo = root.Number("tempo", score.tempo, LowestTempo, HighestTempo);
    // A fractional value is cut down to a whole number, so 3.7 becomes 3.
    score.beatsPerBar = static_cast<int>(root.Number("beatsPerBar", 4.0f, 1.0f, MostBeatsPerBar));
    score.bars = static_cast<int>(root.Number("bars", 8.0f, 1.0f, MostBars));
    score.gain = Decibels::ToGain(root.Number("gain", 0.0f, Decibels::Silent, Decibels::Maximum));
    if (root.Has("echo") || root.Has("reverb")) {
        // The score's own effects are read as those of an instrument without layers.
        SoundRecipe effects;
        nlohmann::json shell = {{"layers", nlohmann::json::array({nlohmann::json::object()})}};
        for (const char* key : {"echo", "reverb"}) {
            if (const nlohmann::json* value = root.Find(key)) {
                shell[key] = *value;
            }
        }
        JsonFields fields(shell, file, "");
        effects = SoundRecipe::Read(fields, true);
        score.echo = effects.echo;
        score.reverb = effects.reverb;
    }
    // This throws when the instruments are absent or no object, so the at() below finds them.
    JsonFields instruments = root.Object("instruments");
    for (const auto& item : description.at("instruments").items()) {
        JsonFields instrument = instruments.Object(item.key());
        score.instruments.emplace(item.key(), SoundRecipe::Read(instrument, true));
        instrument.RejectUnknown();
    }
    const nlohmann::json* tracks = root.Find("tracks");
    if (tracks == nullptr || !tracks->is_array()) {
        root.Fail("tracks", "a list of tracks is required.");
    }
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        // The index goes into the place, so an error in the first track reads "/tracks/0/...".
        JsonFields track((*tracks)[i], file, root.Place(fmt::format("tracks/{}", i)));
        score.tracks.push_back(ReadTrack(track, score));
    }
    root.RejectUnknown();
    return score;
}

std::shared_ptr<AudioClip> MusicScore::Render(const std::string& name) const {
    return std::make_shared<AudioClip>(name, 2, AudioClip::ToSixteenBits(RenderSamples()));
}

std::vector<float> MusicScore::RenderSamples() const {
    // The limits in Read keep the loop at one beat or longer and the tempo at 400 or less, so this
    // is at least 0.15 s and the modulo below never divides by zero.
    const auto loopFrames = static_cast<std::size_t>(std::llround(LoopSeconds() * AudioSampleRate));
    // The tail is an upper estimate: the score's effects, plus the longest note on the instrument
    // that rings longest. It counts that note at its full length, before legato, because it may
    // start near the loop's end.
    double tail = Synthesiser::EffectsTail({{}, {}, echo, reverb, 1.0f});
    double longestNote = 0.0;
    for (const Track& track : tracks) {
        for (const Note& note : track.notes) {
            longestNote = std::max(longestNote, note.beats * SecondsPerBeat());
        }
    }
    double trackTail = 0.0;
    for (const auto& [instrumentName, instrument] : instruments) {
        trackTail = std::max(trackTail,
                             Synthesiser::NoteLength(instrument, longestNote) + Synthesiser::EffectsTail(instrument));
    }
    tail += trackTail;
    const std::size_t frames = loopFrames + static_cast<std::size_t>(std::ceil(tail * AudioSampleRate));
    std::vector<float> mix(2 * frames, 0.0f);
    for (const Track& track : tracks) {
        AddTrack(*this, track, mix);
    }
    const SoundRecipe effects{{}, {}, echo, reverb, gain};
    // Left samples sit at even indices and right ones at odd indices, so each pass steps by 2 and
    // the second starts one sample in.
    Synthesiser::ApplyEffects(effects, mix, 2, 0);
    Synthesiser::ApplyEffects(effects, std::span<float>(mix).subspan(1), 2, RightChannelSpread);
    // What rings past the loop's end sounds over its start when it plays again: fold it in, as often as it laps.
    std::vector<float> loop(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(2 * loopFrames));
    for (std::size_t frame = loopFrames; frame < frames; ++frame) {
        // With a loop of 100 frames, frame 250 lands on frame 50, so a tail longer than the loop
        // wraps more than once.
        const std::size_t target = frame % loopFrames;
        loop[2 * target] += mix[2 * frame];
        loop[2 * target + 1] += mix[2 * frame + 1];
    }
    Synthesiser::Finish(loop, 2, false);
    return loop;
}

} // namespace engine
