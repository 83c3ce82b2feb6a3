/*
 * Runs each frame of one channel through four combs side by side, sums them, and passes the sum
 * through two all-passes in series. The delay lines live only for one `Process` call, so a channel
 * has to be handed over whole: a second call starts from silence.
 */
#include "engine/audio/ReverbEffect.h"

#include <array>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// Mutually prime lengths (in frames at the engine's rate) so that the echoes don't line up into a tone.
constexpr std::array<std::size_t, 4> CombLengths{1215, 1293, 1390, 1476};
constexpr std::array<std::size_t, 2> AllPassLengths{605, 480};
constexpr float AllPassFeedback = 0.5f;
constexpr float SmallestFeedback = 0.7f;
constexpr float FeedbackRange = 0.27f;
constexpr float LargestDamping = 0.6f;
constexpr float WetLevel = 0.3f;
constexpr double ShortestTail = 0.4;
constexpr double TailPerSize = 2.6;

struct Comb {
    std::vector<float> line;
    std::size_t at = 0;
    float filtered = 0.0f;

    // Returns what was stored one line length ago, and stores the input plus a low-passed share of
    // that output. The low-pass sits inside the loop, so each round gets duller as well as
    // quieter.
    float Process(float input, float feedback, float damping) {
        const float output = line[at];
        filtered = output * (1.0f - damping) + filtered * damping;
        line[at] = input + filtered * feedback;
        at = (at + 1) % line.size();
        return output;
    }
};

struct AllPass {
    std::vector<float> line;
    std::size_t at = 0;

    float Process(float input) {
        const float delayed = line[at];
        line[at] = input + delayed * AllPassFeedback;
        at = (at + 1) % line.size();
        return delayed - input;
    }
};

} // namespace

void ReverbEffect::Process(const ReverbSettings& settings, std::span<float> samples, int stride, int spread) {
    if (settings.mix <= 0.0f) {
        return;
    }
    std::array<Comb, CombLengths.size()> combs;
    for (std::size_t i = 0; i < combs.size(); ++i) {
        combs[i].line.assign(CombLengths[i] + static_cast<std::size_t>(spread), 0.0f);
    }
    std::array<AllPass, AllPassLengths.size()> allPasses;
    for (std::size_t i = 0; i < allPasses.size(); ++i) {
        allPasses[i].line.assign(AllPassLengths[i] + static_cast<std::size_t>(spread), 0.0f);
    }
    // With `size` in [0, 1] this runs from 0.7 to 0.97; it has to stay below 1 or the combs would
    // never die away.
    const float feedback = SmallestFeedback + FeedbackRange * settings.size;
    const float damping = settings.damping * LargestDamping;
    for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(stride)) {
        const float input = samples[i];
        float wet = 0.0f;
        for (Comb& comb : combs) {
            wet += comb.Process(input, feedback, damping);
        }
        for (AllPass& allPass : allPasses) {
            wet = allPass.Process(wet);
        }
        samples[i] = input * (1.0f - settings.mix) + wet * WetLevel * settings.mix;
    }
}

// A size of 0.4 gives 0.4 + 2.6 × 0.4 = 1.44 seconds. Without a mix it is 0, in step with the
// early return of `Process`.
double ReverbEffect::Tail(const ReverbSettings& settings) {
    return settings.mix <= 0.0f ? 0.0 : ShortestTail + TailPerSize * settings.size;
}

} // namespace engine
