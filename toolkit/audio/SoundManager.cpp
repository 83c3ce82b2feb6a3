/*
 * Plays music on two sources in turn and effects on three others, leaving fades and volumes to the
 * mixer. Music requests lead to `PlayMusicClip`, directly or, for a tune still rendering, from
 * `HandleUpdate` once it is ready; that method loads the source not in use and fades to its
 * snapshot. `_mode` links music and playlists: only with both flags set does `HandleUpdate` raise
 * the event that moves a playlist on. `HandleCreated` loads the mixer, without which groups,
 * volumes and fades have no effect.
 */
#include "toolkit/audio/SoundManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "toolkit/extensions/ArrayExtensions.h"

namespace quillora {
namespace {

constexpr std::string_view MusicGroupPath = "Master/BGM/MusicAdd";
constexpr std::string_view SfxGroupPath = "Master/SFX/Effects";
constexpr std::string_view SfxDuckMusicGroupPath = "Master/SFX/FadeBgm";
constexpr std::string_view SfxDuckAllGroupPath = "Master/SFX/FadeAll";

constexpr std::string_view Music1SnapshotName = "Music1";
constexpr std::string_view Music1LowSnapshotName = "Music1Lowpass";
constexpr std::string_view Music2SnapshotName = "Music2";
constexpr std::string_view Music2LowSnapshotName = "Music2Lowpass";

// The volume curve: level 0 is -80 dB (silence), 0.8 is 0 dB, 1 is +20 dB.
constexpr float DecibelsPerLevel = 100.0f;
constexpr float SilentDecibels = -80.0f;
// Returned when there is no mixer or no such parameter; on the curve above it stands for 0 dB, and
// the remembered volumes start at the same level.
constexpr float UnknownLevel = 0.8f;

// Level 0.5 gives 0.5 * 100 - 80 = -30 dB. The clamp comes first, so a level of 1.5 is written as
// +20 dB, no louder than 1.
float LevelToDecibels(float level) {
    return std::clamp(level, 0.0f, 1.0f) * DecibelsPerLevel + SilentDecibels;
}

// The inverse of `LevelToDecibels`: -30 dB reads back as (-30 + 80) / 100 = 0.5.
float DecibelsToLevel(float decibels) {
    return (decibels - SilentDecibels) / DecibelsPerLevel;
}

// True when any bit of `flag` is set. A test for both flags at once needs `==` with
// `NeedMusicSwitch`, as in `HandleUpdate`.
bool HasFlag(PlayMode mode, PlayMode flag) {
    return (static_cast<std::uint8_t>(mode) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace

void DescribeEnum(engine::EnumBuilder<PlayingOrder>& type) {
    type.Value("Default", PlayingOrder::Default).Value("Random", PlayingOrder::Random);
    type.Value("Shuffle", PlayingOrder::Shuffle);
}

void DescribeEnum(engine::EnumBuilder<DuckType>& type) {
    type.Value("None", DuckType::None).Value("MusicOnly", DuckType::MusicOnly);
    type.Value("AllSources", DuckType::AllSources);
}

// Lists just the fields set on the scene object; running state such as the mode, the playlist and
// the mutes stays out.
void SoundManager::Describe(engine::TypeBuilder<SoundManager>& type) {
    type.Field("_mixer", &SoundManager::_mixer);
    type.Field("_musicSource1", &SoundManager::_musicSource1);
    type.Field("_musicSource2", &SoundManager::_musicSource2);
    type.Field("_sfxSource", &SoundManager::_sfxSource);
    type.Field("_duckBgmSource", &SoundManager::_duckBgmSource);
    type.Field("_duckAllSource", &SoundManager::_duckAllSource);
    type.Field("_transitionTime", &SoundManager::_transitionTime);
    type.Field("_lowpassTime", &SoundManager::_lowpassTime);
    type.Field("_playlistPlayingOrder", &SoundManager::_playlistPlayingOrder);
    type.Field("_limitedSfxs", &SoundManager::_limitedSfxs);
    type.Field("_maxSameSoundsCount", &SoundManager::_maxSameSoundsCount);
    type.Field("_delayBetweenSameSounds", &SoundManager::_delayBetweenSameSounds);
}

// Lifecycle ------------------------------------------------------------------------------------------------------

void SoundManager::HandleCreated() {
    FindMixer();
    // Only a manager at the root asks to outlive scene loads; one placed under a parent shares its
    // parent's fate.
    if (GetSceneObject().Parent() == nullptr) {
        GetSceneObject().DontDestroyOnLoad();
    }
}

void SoundManager::HandleUpdate() {
    // `RenderTuneAhead` answers true while the tune is still being rendered, so the waiting name
    // is kept until the first frame that gets false. It is cleared as it is taken, so the tune
    // starts once.
    if (!_musicRendering.empty() && !engine::SoundLibrary::Shared().RenderTuneAhead(_musicRendering)) {
        PlayMusicClip(GetClip(std::exchange(_musicRendering, {})));
    }
    // The comparison needs both flags: a muted manager lacks `PlayingMusic`, which holds the
    // playlist, and a single tune lacks `PlaylistActive`. Without the last test, the silence
    // before a tune has rendered would pass for the end of a track and skip ahead each frame.
    if (_mode == PlayMode::NeedMusicSwitch && !IsMusicPlaying() && _musicRendering.empty()) {
        OnPlaylistTrackChange.Raise();
    }
}

void SoundManager::FindMixer() {
    const std::string name = _mixer.empty() ? std::string(DefaultMixerName) : _mixer;
    const std::string path = engine::SoundLibrary::Shared().Folder() + "/" + name + ".json";
    std::error_code error;
    // With an `error_code` the check reports a file system error as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, error)) {
        engine::Log::Warning("Can't find AudioMixer in the project!");
        // Everything below copes with an absent mixer: groups come back empty, volumes read 0.8,
        // volume writes do nothing and empty snapshots are skipped.
        return;
    }
    _mixerAsset = engine::AudioMixer::Load(path);
    engine::AudioEngine::Instance().SetMixer(_mixerAsset);
    _music1Snapshot = _mixerAsset->FindSnapshot(Music1SnapshotName);
    _music2Snapshot = _mixerAsset->FindSnapshot(Music2SnapshotName);
    _music1LowSnapshot = _mixerAsset->FindSnapshot(Music1LowSnapshotName);
    _music2LowSnapshot = _mixerAsset->FindSnapshot(Music2LowSnapshotName);
}

// Groups and volumes ---------------------------------------------------------------------------------------------

engine::Ref<engine::AudioMixerGroup> SoundManager::FirstGroup(std::string_view path) const {
    if (_mixerAsset == nullptr) {
        return {};
    }
    const auto groups = _mixerAsset->FindMatchingGroups(path);
    return groups.empty() ? engine::Ref<engine::AudioMixerGroup>() : groups.front();
}

engine::Ref<engine::AudioMixerGroup> SoundManager::MusicGroup() const {
    return FirstGroup(MusicGroupPath);
}
engine::Ref<engine::AudioMixerGroup> SoundManager::SfxGroup() const {
    return FirstGroup(SfxGroupPath);
}
engine::Ref<engine::AudioMixerGroup> SoundManager::SfxDuckMusicGroup() const {
    return FirstGroup(SfxDuckMusicGroupPath);
}
engine::Ref<engine::AudioMixerGroup> SoundManager::SfxDuckAllGroup() const {
    return FirstGroup(SfxDuckAllGroupPath);
}

float SoundManager::ReadLevel(std::string_view parameter) const {
    const auto decibels = _mixerAsset != nullptr ? _mixerAsset->GetFloat(parameter) : std::nullopt;
    return decibels ? DecibelsToLevel(*decibels) : UnknownLevel;
}

void SoundManager::WriteLevel(std::string_view parameter, float level) {
    if (_mixerAsset != nullptr) {
        _mixerAsset->SetFloat(parameter, LevelToDecibels(level));
    }
}

float SoundManager::MasterVolume() const {
    return ReadLevel(MasterVolumeName);
}
void SoundManager::SetMasterVolume(float level) {
    WriteLevel(MasterVolumeName, level);
}
float SoundManager::BgmVolume() const {
    return ReadLevel(BgmVolumeName);
}
void SoundManager::SetBgmVolume(float level) {
    // Remembered even while muted: setting 0.5 then leaves the mixer at -80 dB, and unmuting
    // writes -30 dB.
    _cachedBgmVolume = level;
    if (!_muteMusic) {
        WriteLevel(BgmVolumeName, level);
    }
}
float SoundManager::SfxVolume() const {
    return ReadLevel(SfxVolumeName);
}
void SoundManager::SetSfxVolume(float level) {
    _cachedSfxVolume = level;
    if (!_muteSfx) {
        WriteLevel(SfxVolumeName, level);
    }
}

void SoundManager::SetMuteMusic(bool mute) {
    // Clearing the flag keeps `HandleUpdate` from moving the playlist on. The sources are not
    // paused, so the current track runs on in silence, and a track that ends while muted is
    // followed by the next only after unmuting.
    SetModeFlag(PlayMode::PlayingMusic, !mute);
    _muteMusic = mute;
    WriteLevel(BgmVolumeName, mute ? 0.0f : _cachedBgmVolume);
}

void SoundManager::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    WriteLevel(SfxVolumeName, mute ? 0.0f : _cachedSfxVolume);
}

void SoundManager::SetModeFlag(PlayMode flag, bool set) {
    const auto bits = static_cast<std::uint8_t>(_mode);
    const auto mask = static_cast<std::uint8_t>(flag);
    // Changes one flag and keeps the other: clearing `PlayingMusic` (1) from 3 gives 3 & ~1 = 2,
    // which is `PlaylistActive` alone.
    _mode = static_cast<PlayMode>(set ? (bits | mask) : (bits & ~mask));
}

// Music ----------------------------------------------------------------------------------------------------------

void SoundManager::PlayMusic(std::shared_ptr<engine::AudioClip> clip) {
    // The playlist must end first, since `PlayMusicClip` turns looping on only while
    // `PlaylistActive` is clear.
    StopPlaylist();
    PlayMusicClip(std::move(clip));
}

void SoundManager::StopPlaylist() {
    for (const auto& source : {_musicSource1, _musicSource2}) {
        if (source) {
            // Looping is restored here as well because `PlayMusicClip` returns early when the
            // requested clip is already heard; without this, a track kept over from a playlist
            // would play out and stop.
            source->SetLoop(true);
        }
    }
    SetModeFlag(PlayMode::PlaylistActive, false);
    OnPlaylistTrackChange.Unsubscribe(*this, &SoundManager::PlaylistTrackChange);
}

void SoundManager::PlayMusic(const std::vector<std::string>& playlist) {
    if (playlist.empty()) {
        return;
    }
    if (playlist.size() == 1) {
        StopPlaylist();
        PlayMusicNamed(playlist.front());
        return;
    }
    StartPlaylist(playlist);
}

void SoundManager::PlayMusic(const std::string& first, const std::vector<std::string>& playlist) {
    if (first.empty()) {
        return;
    }
    if (playlist.empty()) {
        StopPlaylist();
        PlayMusicNamed(first);
        return;
    }
    std::vector<std::string> tracks{first};
    tracks.insert(tracks.end(), playlist.begin(), playlist.end());
    StartPlaylist(std::move(tracks));
}

void SoundManager::StopMusic() {
    // Forgets a tune that is still rendering; otherwise `HandleUpdate` would start it after the
    // stop.
    _musicRendering.clear();
    SetModeFlag(PlayMode::PlaylistActive, false);
    OnPlaylistTrackChange.Unsubscribe(*this, &SoundManager::PlaylistTrackChange);
    for (const auto& source : {_musicSource1, _musicSource2}) {
        if (source) {
            source->Stop();
        }
    }
}

bool SoundManager::IsMusicPlaying() const {
    return (_musicSource1 && _musicSource1->IsPlaying()) || (_musicSource2 && _musicSource2->IsPlaying());
}

// A tune that the library still renders starts once it is ready, so that no load waits for it; until then the
// manager counts as playing it, and the playlist holds its turn.
void SoundManager::PlayMusicNamed(const std::string& path) {
    if (engine::SoundLibrary::Shared().RenderTuneAhead(path)) {
        // One name is held at a time, so a newer request replaces a waiting one. What was playing
        // goes on until the tune is ready.
        _musicRendering = path;
        SetModeFlag(PlayMode::PlayingMusic, true);
        return;
    }
    PlayMusicClip(GetClip(path));
}

void SoundManager::PlayMusicClip(std::shared_ptr<engine::AudioClip> clip) {
    // A clip that starts now also cancels any tune still waiting, which would otherwise cut in
    // later.
    _musicRendering.clear();
    const engine::Ref<engine::AudioSource>& audible = _activeFirstMusicSource ? _musicSource1 : _musicSource2;
    // Asking for the clip already heard neither restarts it nor fades it into itself.
    if (audible && audible->IsPlaying() && audible->Clip() == clip) {
        return;
    }
    // The sources take turns. The flag starts false, so the first clip goes to source 1, the next
    // to source 2, and so on.
    const bool useFirst = !_activeFirstMusicSource;
    const engine::Ref<engine::AudioSource>& target = useFirst ? _musicSource1 : _musicSource2;
    if (target) {
        target->SetClip(std::move(clip));
        // In a playlist the source must be left to run out, since its end is what calls for the
        // next track.
        if (!HasFlag(_mode, PlayMode::PlaylistActive)) {
            target->SetLoop(true);
        }
        target->Play();
    }
    // The old source is not stopped here; it plays on while the mixer moves to the other snapshot,
    // and that makes the crossfade.
    TransitionTo(useFirst ? _music1Snapshot : _music2Snapshot, _transitionTime);
    _activeFirstMusicSource = useFirst;
    SetModeFlag(PlayMode::PlayingMusic, true);
}

void SoundManager::TransitionTo(const engine::Ref<engine::AudioMixerSnapshot>& snapshot, float seconds) {
    if (snapshot) {
        snapshot->TransitionTo(seconds);
    }
}

void SoundManager::Lowpass(bool enable) {
    // Repeating the current setting starts no new transition.
    if (enable == _lowpass) {
        return;
    }
    _lowpass = enable;
    // The snapshot has to belong to the source now in use; one of the other pair would fade over
    // to the wrong source.
    const auto& snapshot = _activeFirstMusicSource ? (enable ? _music1LowSnapshot : _music1Snapshot)
                                                   : (enable ? _music2LowSnapshot : _music2Snapshot);
    TransitionTo(snapshot, _lowpassTime);
}

// Playlists ------------------------------------------------------------------------------------------------------

void SoundManager::StartPlaylist(std::vector<std::string> playlist) {
    _playlist = std::move(playlist);
    for (const auto& source : {_musicSource1, _musicSource2}) {
        if (source) {
            // Looping goes off on both sources, not just the next one: an old tune still looping
            // under the fade would keep `IsMusicPlaying` true, and the playlist would never move
            // on.
            source->SetLoop(false);
        }
    }
    SetModeFlag(PlayMode::PlaylistActive, true);
    // Unsubscribing first keeps the handler from being added twice when one playlist replaces
    // another, which would move two tracks per event.
    OnPlaylistTrackChange.Unsubscribe(*this, &SoundManager::PlaylistTrackChange);
    OnPlaylistTrackChange.Subscribe(*this, &SoundManager::PlaylistTrackChange);
    // Stands before the first track, so in order the first step gives (-1 + 1) % count = 0. In
    // random order it equals no index, so any track may come first.
    _playlistPointer = -1;
    if (_playlistPlayingOrder == PlayingOrder::Shuffle) {
        // Shuffled once per start, on the manager's own copy; later rounds repeat the same order.
        zorn::extensions::ArrayExtensions::Shuffle(_playlist);
    }
    // Called directly so that the first track does not wait for the current music to end.
    PlaylistTrackChange();
}

void SoundManager::PlaylistTrackChange() {
    const int count = static_cast<int>(_playlist.size());
    if (count == 0) {
        return;
    }
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        // With a single track the loop below could never draw a different index and would not end.
        if (count == 1) {
            _playlistPointer = 0;
        } else {
            int next = _playlistPointer;
            // Draws again until the index differs, so no track follows itself: after track 2 of 4,
            // a drawn 2 is thrown away and a 0 is taken.
            while (next == _playlistPointer) {
                next = engine::Random::Range(0, count);
            }
            _playlistPointer = next;
        }
    } else {
        // Wraps round at the end: with three tracks, index 2 is followed by (2 + 1) % 3 = 0.
        _playlistPointer = (_playlistPointer + 1) % count;
    }
    PlayMusicNamed(_playlist[static_cast<std::size_t>(_playlistPointer)]);
}

// Effects and voice ----------------------------------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(const std::string& path) {
    return engine::SoundLibrary::Shared().Load(path);
}

// Only chooses a source; the ducking itself comes from the mixer group. The result is null when
// the source is not set, and `PlaySfx` then plays nothing.
engine::AudioSource* SoundManager::EffectSource(DuckType duck) const {
    switch (duck) {
    case DuckType::AllSources:
        return _duckAllSource.Get();
    case DuckType::MusicOnly:
        return _duckBgmSource.Get();
    case DuckType::None:
        break;
    }
    return _sfxSource.Get();
}

bool SoundManager::AllowedByRepeatLimit(const engine::AudioClip& clip) {
    const std::string& name = clip.Name();
    // Names on this list skip the limit, and their plays are not recorded.
    if (std::find(_limitedSfxs.begin(), _limitedSfxs.end(), name) != _limitedSfxs.end()) {
        return true;
    }
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    auto [entry, fresh] = _limitedSfxTimings.try_emplace(name);
    std::vector<float>& plays = entry->second;
    if (!fresh) {
        const auto count = static_cast<int>(plays.size());
        // Compares with the play `_maxSameSoundsCount` back. With a limit of 3 and 0.3 s, after
        // plays at 0.0, 0.1 and 0.2 a request at 0.25 is refused, as 0.25 - 0.0 < 0.3, while one
        // at 0.35 passes. The next is then measured from 0.1. A limit of 0 or less refuses
        // nothing.
        if (_maxSameSoundsCount > 0 && count >= _maxSameSoundsCount &&
            now - plays[count - _maxSameSoundsCount] < _delayBetweenSameSounds) {
            return false;
        }
    }
    // Only allowed plays are recorded, so a burst of refused requests does not lengthen the wait.
    plays.push_back(now);
    return true;
}

void SoundManager::PlaySfx(std::shared_ptr<engine::AudioClip> clip, DuckType duck) {
    if (clip == nullptr || !AllowedByRepeatLimit(*clip)) {
        return;
    }
    if (engine::AudioSource* source = EffectSource(duck)) {
        source->PlayOneShot(std::move(clip));
    }
}

void SoundManager::PlaySfx(const std::string& path, DuckType duck) {
    PlaySfx(GetClip(path), duck);
}

void SoundManager::StopSfx() {
    // Voices share `_duckBgmSource` with the music-ducking effects, so this stops a voice as well.
    for (const auto& source : {_sfxSource, _duckBgmSource, _duckAllSource}) {
        if (source) {
            source->Stop();
        }
    }
}

void SoundManager::PlayVoice(std::shared_ptr<engine::AudioClip> clip, float delay) {
    if (!_duckBgmSource) {
        return;
    }
    // A voice takes the source's own clip, so a new one replaces the last, while effects go
    // through `PlayOneShot` and can overlap.
    _duckBgmSource->SetClip(std::move(clip));
    if (delay > 0.0f) {
        _duckBgmSource->PlayDelayed(delay);
    } else {
        _duckBgmSource->Play();
    }
}

void SoundManager::PlayVoice(const std::string& path) {
    PlayVoice(GetClip(path));
}

void SoundManager::StopVoice() {
    if (_duckBgmSource) {
        _duckBgmSource->Stop();
    }
}

} // namespace quillora
