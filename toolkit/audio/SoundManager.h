#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/types/EnumDescription.h"
#include "toolkit/singletons/Singleton.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioMixerSnapshot;
class AudioSource;
template <class T>
class TypeBuilder;
} // namespace engine

namespace quillora {

/// How a playlist picks its next track.
enum class PlayingOrder : int { Default = 0, Random = 1, Shuffle = 2 };
void DescribeEnum(engine::EnumBuilder<PlayingOrder>& type);

/// Which source an effect plays on, and so what its loudness lowers through the mixer's ducking.
enum class DuckType : int { None = 0, MusicOnly = 1, AllSources = 2 };
void DescribeEnum(engine::EnumBuilder<DuckType>& type);

/// The music's state, as bit flags.
enum class PlayMode : std::uint8_t { Silence = 0, PlayingMusic = 1, PlaylistActive = 2, NeedMusicSwitch = 3 };

/// The game's sound desk, one per run at the root of the first scene: music on two sources that crossfade through
/// the mixer's snapshots, playlists, three effect sources whose groups duck the music (or everything), a repeat limit
/// for effects, and volumes and mutes through the mixer's exposed parameters. The five sources are set on the scene
/// object. Levels are in [0, 1], written to the mixer as `level * 100 - 80` decibels. Main thread only.
class SoundManager final : public Singleton<SoundManager> {
public:
    using TrackChangeHandler = engine::Event<>;

    static constexpr std::string_view MasterVolumeName = "MasterVolume";
    static constexpr std::string_view BgmVolumeName = "BgmVolume";
    static constexpr std::string_view SfxVolumeName = "SfxVolume";
    /// The mixer asset used when the scene names none.
    static constexpr std::string_view DefaultMixerName = "AudioMixer";

    static void Describe(engine::TypeBuilder<SoundManager>& type);

    // `Instance()`: the cached sound manager while it lives, else the first active one in the loaded scenes; null when
    // there is none. Never creates one.

    /// The first group of the mixer at each of these paths; empty without a mixer.
    engine::Ref<engine::AudioMixerGroup> MusicGroup() const;
    engine::Ref<engine::AudioMixerGroup> SfxGroup() const;
    engine::Ref<engine::AudioMixerGroup> SfxDuckMusicGroup() const;
    engine::Ref<engine::AudioMixerGroup> SfxDuckAllGroup() const;
    /// The mixer that plays, or null when none was found.
    const std::shared_ptr<engine::AudioMixer>& Mixer() const { return _mixerAsset; }

    /// Volumes read back from the mixer (0.8 when it has no such parameter). The master is written at once; music and
    /// effects are remembered and reach the mixer only while their channel is not muted.
    float MasterVolume() const;
    void SetMasterVolume(float level);
    float BgmVolume() const;
    void SetBgmVolume(float level);
    float SfxVolume() const;
    void SetSfxVolume(float level);

    bool MuteMusic() const { return _muteMusic; }
    /// Silences the music channel (and holds the playlist) or brings back the remembered music volume.
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);

    /// Seconds of a music crossfade.
    float TransitionTime() const { return _transitionTime; }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }
    PlayMode Mode() const { return _mode; }

    /// Plays `clip` as looping music, ending any playlist; the clip already heard changes nothing.
    void PlayMusic(std::shared_ptr<engine::AudioClip> clip);
    /// A playlist of sound paths: none does nothing, one plays that clip as looping music, more start the playlist
    /// on a copy.
    void PlayMusic(const std::vector<std::string>& playlist);
    /// `first`, then the playlist; an empty `first` does nothing, an empty playlist plays `first` alone.
    void PlayMusic(const std::string& first, const std::vector<std::string>& playlist);
    /// Stops both music sources and ends the playlist.
    void StopMusic();
    bool IsMusicPlaying() const;
    /// Muffles the music (or stops muffling it) over the low-pass time.
    void Lowpass(bool enable);

    /// Plays `clip` once over whatever plays, on the source of `duck`; nothing for null or a clip that the repeat
    /// limit refuses.
    void PlaySfx(std::shared_ptr<engine::AudioClip> clip, DuckType duck = DuckType::None);
    void PlaySfx(const std::string& path, DuckType duck = DuckType::None);
    void StopSfx();
    /// Puts `clip` on the music-ducking source and plays it after `delay` seconds (at once for 0 or less).
    void PlayVoice(std::shared_ptr<engine::AudioClip> clip, float delay = 0.0f);
    void PlayVoice(const std::string& path);
    void StopVoice();

    /// Raised when the playlist wants its next track.
    TrackChangeHandler OnPlaylistTrackChange;

    /// The clip at `path` in the game's sound library, or null (looked up at each call).
    static std::shared_ptr<engine::AudioClip> GetClip(const std::string& path);

protected:
    void HandleCreated() override;
    void HandleUpdate() override;

private:
    void FindMixer();
    engine::Ref<engine::AudioMixerGroup> FirstGroup(std::string_view path) const;
    float ReadLevel(std::string_view parameter) const;
    void WriteLevel(std::string_view parameter, float level);
    void SetModeFlag(PlayMode flag, bool set);
    void PlayMusicClip(std::shared_ptr<engine::AudioClip> clip);
    void PlayMusicNamed(const std::string& path);
    void StopPlaylist();
    void StartPlaylist(std::vector<std::string> playlist);
    void PlaylistTrackChange();
    void TransitionTo(const engine::Ref<engine::AudioMixerSnapshot>& snapshot, float seconds);
    bool AllowedByRepeatLimit(const engine::AudioClip& clip);
    engine::AudioSource* EffectSource(DuckType duck) const;

    // Set on the scene object.
    std::string _mixer; // a mixer asset in the sounds folder; empty for the default one
    engine::Ref<engine::AudioSource> _musicSource1;
    engine::Ref<engine::AudioSource> _musicSource2;
    engine::Ref<engine::AudioSource> _sfxSource;
    engine::Ref<engine::AudioSource> _duckBgmSource;
    engine::Ref<engine::AudioSource> _duckAllSource;
    float _transitionTime = 1.5f; // seconds
    float _lowpassTime = 0.4f;    // seconds
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    std::vector<std::string> _limitedSfxs; // clip names exempt from the repeat limit
    int _maxSameSoundsCount = 3;
    float _delayBetweenSameSounds = 0.3f; // seconds

    std::shared_ptr<engine::AudioMixer> _mixerAsset;
    engine::Ref<engine::AudioMixerSnapshot> _music1Snapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music2Snapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music1LowSnapshot;
    engine::Ref<engine::AudioMixerSnapshot> _music2LowSnapshot;

    std::vector<std::string> _playlist;
    std::string _musicRendering; // the tune to start once the sound library has rendered it; empty for none
    int _playlistPointer = 0;
    PlayMode _mode = PlayMode::Silence;
    bool _activeFirstMusicSource = false;
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _cachedBgmVolume = 0.8f;
    float _cachedSfxVolume = 0.8f;
    std::map<std::string, std::vector<float>, std::less<>> _limitedSfxTimings; // game-clock seconds of each play
};

} // namespace quillora
