#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora {

/// The interface's default sounds, from the settings asset "AudioLibrary": a button's click, a toggle's click and a
/// screen's opening, each named by its path in the game's sound library. A button, toggle or screen without a sound
/// of its own plays these. Main thread only.
class AudioLibrary {
public:
    static constexpr const char* AssetName = "AudioLibrary";

    static void Describe(engine::TypeBuilder<AudioLibrary>& type);

    /// The loaded asset, or an empty library (every clip absent) when the asset is missing; kept for the run.
    static AudioLibrary& Instance();

    /// Each clip, or null when the library names none or its path names no sound.
    std::shared_ptr<engine::AudioClip> DefaultButtonClick() const;
    std::shared_ptr<engine::AudioClip> DefaultToggleClick() const;
    std::shared_ptr<engine::AudioClip> DefaultScreenOpening() const;

private:
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& path);

    std::string _defaultButtonClick;
    std::string _defaultToggleClick;
    std::string _defaultScreenOpening;
};

} // namespace quillora
