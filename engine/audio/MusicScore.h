#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/SoundRecipe.h"

namespace engine {

class AudioClip;

/// A short piece of looping music: a tempo, instruments written like sound recipes, and tracks of notes. Each note
/// is a text "<pitches> <beats>": pitches are names such as "C4", "F#3" or "Bb2" joined by "+" for a chord, or "r"
/// for a rest; beats are a number or a fraction ("0.5", "1/3"). It renders to a clip of exactly the loop's length
/// whose tails (releases, echoes, reverb) wrap into its start, so that it loops with no seam.
class MusicScore {
public:
    /// One note or chord of a track.
    struct Note {
        std::vector<float> frequencies; // Hz
        double startBeat = 0.0;
        double beats = 0.0;
    };
    struct Track {
        std::string instrument;
        float gain = 1.0f;   // linear (written in decibels)
        float pan = 0.0f;    // -1 left to 1 right
        float legato = 0.9f; // the fraction of each note's length that its key is held
        std::vector<Note> notes;
    };

    /// Reads a score; throws `Error` naming `file` and the place of a fault (an unknown pitch, an instrument that
    /// isn't defined, notes that run past the loop).
    static MusicScore Read(const nlohmann::json& description, const std::string& file);

    /// The frequency of a pitch name (A4 is 440 Hz, C4 is middle C), or absent when it is no pitch name.
    static std::optional<float> PitchFrequency(std::string_view name);

    /// Renders the loop to a stereo clip called `name`, in 16 bits.
    std::shared_ptr<AudioClip> Render(const std::string& name) const;
    /// The interleaved stereo samples that `Render` puts in its clip before narrowing them; any thread may call it.
    std::vector<float> RenderSamples() const;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    double LoopBeats() const { return static_cast<double>(bars) * beatsPerBar; }
    double LoopSeconds() const { return LoopBeats() * SecondsPerBeat(); }

    float tempo = 96.0f; // beats per minute
    int beatsPerBar = 4;
    int bars = 8;
    float gain = 1.0f;
    EchoSettings echo;
    ReverbSettings reverb;
    std::map<std::string, SoundRecipe, std::less<>> instruments;
    std::vector<Track> tracks;
};

} // namespace engine
