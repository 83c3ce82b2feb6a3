/*
 * Checks the sound manager's state and choices: which source plays which clip, the play mode,
 * volumes, playlist order, effects, voice and the lowpass. Each test starts from a manager freshly
 * built on the game's assets, and those that need other settings build another from JSON text.
 * Time moves only when a test runs frames, so values read with no frame between them can be
 * compared exactly. Playlist tests watch the two music sources frame by frame and note each change
 * of clip. The random order relies on the engine's shared generator, which the shuffle test seeds
 * itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Random.h"
#include "tests/toolkit/audio/SoundManagerFixture.h"
#include "toolkit/extensions/ArrayExtensions.h"

namespace quillora {
namespace {

using namespace testing_audio;
using Names = std::vector<std::string>;

// Tests reach the manager through a pointer because some destroy the one built here and put
// another in its place.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseGameAssets();
        manager = &BuildSoundManager();
    }

    // Sources are looked up by name on each call, so these helpers follow `manager` when a test
    // replaces it.
    engine::AudioSource& Music1() { return SourceOf(*manager, "Music1"); }
    engine::AudioSource& Music2() { return SourceOf(*manager, "Music2"); }
    // With Music1 3 s into its clip and fading while Music2 is at 0.2 s, the smaller time picks
    // Music2. On equal times, or when neither source plays, the answer is Music1.
    engine::AudioSource& AudibleSource() {
        // The source that started last is the audible one; the other may still play out its fade.
        return Music2().IsPlaying() && (!Music1().IsPlaying() || Music2().Time() < Music1().Time()) ? Music2()
                                                                                                    : Music1();
    }

    /// The names of the next `count` tracks the playlist plays, in order.
    Names PlayedTracks(int count) {
        Names tracks;
        // Starting from null makes a track that is already playing count as the first one.
        const engine::AudioClip* current = nullptr;
        // The cap of 3600 frames ends the wait when the playlist stalls. The list then comes back
        // short, and the caller's comparison fails instead of the test hanging.
        for (int frame = 0; frame < 60 * 60 && static_cast<int>(tracks.size()) < count; ++frame) {
            const engine::AudioSource& audible = AudibleSource();
            // A track is recognised by a clip address that differs from the last one seen. Gaps in
            // which nothing plays are passed over and do not reset `current`.
            if (audible.IsPlaying() && audible.Clip().get() != current) {
                current = audible.Clip().get();
                tracks.push_back(current->Name());
            }
            RunFrames(Frame);
        }
        return tracks;
    }

    SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, FindsTheMixerAndItsGroupsAndSurvivesSceneLoads) {
    ASSERT_NE(manager->Mixer(), nullptr);
    EXPECT_EQ(engine::AudioEngine::Instance().Mixer(), manager->Mixer()) << "the manager's mixer is the one that plays";
    EXPECT_EQ(manager->MusicGroup()->Path(), "Master/BGM/MusicAdd");
    EXPECT_EQ(manager->SfxGroup()->Path(), "Master/SFX/Effects");
    EXPECT_EQ(manager->SfxDuckMusicGroup()->Path(), "Master/SFX/FadeBgm");
    EXPECT_EQ(manager->SfxDuckAllGroup()->Path(), "Master/SFX/FadeAll");
    EXPECT_EQ(manager->GetSceneObject().GetScene(), &engine::Scenes::Persistent());
    EXPECT_EQ(SoundManager::Instance(), manager);
}

TEST_F(SoundManagerTest, LevelsMapToDecibelsAndClampAtBothEnds) {
    struct Case {
        float level;
        float decibels;
    };
    // The expected values lie on one line, decibels = level * 100 - 80, held between -80 and 20.
    // So 0.5 gives -30 and 0.8 gives 0, while 1.5 is treated as 1 and -1 as 0.
    for (const Case test : {Case{0.0f, -80.0f}, Case{0.8f, 0.0f}, Case{1.0f, 20.0f}, Case{1.5f, 20.0f},
                            Case{-1.0f, -80.0f}, Case{0.5f, -30.0f}}) {
        manager->SetMasterVolume(test.level);
        EXPECT_NEAR(*manager->Mixer()->GetFloat("MasterVolume"), test.decibels, 1e-4f) << test.level;
    }
    // Reading a volume back must undo that conversion.
    manager->SetSfxVolume(0.3f);
    EXPECT_NEAR(manager->SfxVolume(), 0.3f, 1e-6f);
}

TEST_F(SoundManagerTest, MusicVolumeWrittenWhileMutedWaitsForTheUnmute) {
    manager->SetBgmVolume(0.6f);
    manager->SetMuteMusic(true);
    EXPECT_TRUE(manager->MuteMusic());
    // While muted, the getter reports the silent level and not the volume that was set.
    EXPECT_NEAR(manager->BgmVolume(), 0.0f, 1e-6f);
    manager->SetBgmVolume(0.7f);
    EXPECT_NEAR(manager->BgmVolume(), 0.0f, 1e-6f) << "nothing audible changes";
    manager->SetMuteMusic(false);
    // The unmute brings back the latest value written, 0.7, and not the 0.6 that was heard before
    // the mute.
    EXPECT_NEAR(manager->BgmVolume(), 0.7f, 1e-6f);

    manager->SetMuteSfx(true);
    manager->SetSfxVolume(0.2f);
    EXPECT_NEAR(manager->SfxVolume(), 0.0f, 1e-6f);
    manager->SetMuteSfx(false);
    EXPECT_NEAR(manager->SfxVolume(), 0.2f, 1e-6f);
}

TEST_F(SoundManagerTest, MusicAlreadyHeardChangesNothingAndNewMusicTakesTheOtherSource) {
    const auto first = Tone("first", MusicHz, 0.1f, 5.0);
    manager->PlayMusic(first);
    EXPECT_EQ(Music1().Clip(), first);
    EXPECT_TRUE(Music1().Loop());
    RunFrames(0.5);
    // No frame runs between this reading and the check below, so an exact comparison shows that
    // the second call left the playback position alone. A restart would put it back to 0.
    const float time = Music1().Time();
    manager->PlayMusic(first);
    EXPECT_EQ(Music1().Time(), time) << "not restarted";
    EXPECT_FALSE(Music2().IsPlaying());

    const auto second = Tone("second", OtherMusicHz, 0.1f, 5.0);
    manager->PlayMusic(second);
    EXPECT_EQ(Music2().Clip(), second);
    // Both sources play at once here because the first is still fading out under the second.
    EXPECT_TRUE(Music1().IsPlaying() && Music2().IsPlaying());
    EXPECT_EQ(manager->Mode(), PlayMode::PlayingMusic);

    manager->StopMusic();
    EXPECT_FALSE(manager->IsMusicPlaying());
    EXPECT_EQ(manager->Mode(), PlayMode::PlayingMusic) << "stopping keeps the playing flag";
}

TEST_F(SoundManagerTest, PlaylistOfOneOrNoneIsNoPlaylistAndAnEmptyFirstTrackPlaysNothing) {
    manager->PlayMusic(Names{});
    EXPECT_FALSE(manager->IsMusicPlaying());
    manager->PlayMusic(std::string(), Names{"tap", "pop"});
    EXPECT_FALSE(manager->IsMusicPlaying());

    // One name in the list is handled as plain music, so the source loops and no track change is
    // pending.
    manager->PlayMusic(Names{"tap"});
    EXPECT_EQ(manager->Mode(), PlayMode::PlayingMusic);
    EXPECT_TRUE(Music1().Loop()) << "a single track loops";
    EXPECT_EQ(Music1().Clip()->Name(), "tap");

    manager->PlayMusic(std::string("chime"), Names{});
    EXPECT_EQ(manager->Mode(), PlayMode::PlayingMusic);
    // The chime lands on the second source because the tap took the first just before.
    EXPECT_EQ(Music2().Clip()->Name(), "chime");
}

TEST_F(SoundManagerTest, PlaylistInDefaultOrderPlaysItsTracksInTurnAgainAndAgain) {
    manager->PlayMusic(std::string("tap"), Names{"pop", "chime"});
    EXPECT_EQ(manager->Mode(), PlayMode::NeedMusicSwitch);
    // A playlist track must not loop, or it would never end and give way to the next one.
    EXPECT_FALSE(Music1().Loop());
    // Asking for five tracks from a list of three also covers the wrap back to the start.
    EXPECT_EQ(PlayedTracks(5), (Names{"tap", "pop", "chime", "tap", "pop"}));
}

TEST_F(SoundManagerTest, ShuffledPlaylistIsShuffledOnceInPlaceFromTheEnd) {
    // Naming the order in the component's JSON is what sets this manager apart. The two sources
    // are children that the component refers to by name and type.
    const char* text = R"({"name": "SoundManager", "components": [{"type": "SoundManager",
        "_musicSource1": "Music1:AudioSource", "_musicSource2": "Music2:AudioSource",
        "_playlistPlayingOrder": "Shuffle"}],
        "children": [{"name": "Music1", "components": [{"type": "AudioSource", "playOnAwake": false}]},
                     {"name": "Music2", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})";
    engine::SceneObject::DestroyImmediate(manager->GetSceneObject());
    manager = &BuildSoundManager(text);
    const Names tracks{"tap", "pop", "chime", "box_open"};
    Names expected = tracks;
    // The expected order comes from the same shuffle on a copy of the list. The seed is set again
    // straight afterwards so that the manager's own shuffle makes the same draws; any other draw
    // in between would change the order.
    engine::Random::SetSeed(11);
    zorn::extensions::ArrayExtensions::Shuffle(expected);
    engine::Random::SetSeed(11);

    manager->PlayMusic(tracks);
    // The second round must repeat the first, which shows that the list is not shuffled again when
    // it wraps.
    Names twice = expected;
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(PlayedTracks(8), twice);
}

TEST_F(SoundManagerTest, RandomPlaylistNeverRepeatsATrackRightAway) {
    const char* text = R"({"name": "SoundManager", "components": [{"type": "SoundManager",
        "_musicSource1": "Music1:AudioSource", "_musicSource2": "Music2:AudioSource",
        "_playlistPlayingOrder": "Random"}],
        "children": [{"name": "Music1", "components": [{"type": "AudioSource", "playOnAwake": false}]},
                     {"name": "Music2", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})";
    engine::SceneObject::DestroyImmediate(manager->GetSceneObject());
    manager = &BuildSoundManager(text);
    // With two tracks, a playlist that never repeats one right away has to alternate, which makes
    // this the tightest case.
    manager->PlayMusic(Names{"tap", "pop"});
    const Names played = PlayedTracks(8);
    ASSERT_EQ(played.size(), 8u);
    for (std::size_t i = 1; i < played.size(); ++i) {
        EXPECT_NE(played[i], played[i - 1]) << i;
    }
}

TEST_F(SoundManagerTest, MutedMusicHoldsThePlaylistAndSingleMusicEndsIt) {
    manager->PlayMusic(Names{"tap", "pop"});
    manager->SetMuteMusic(true);
    EXPECT_EQ(manager->Mode(), PlayMode::PlaylistActive);
    // The track has to end during these 2 s. If it were still playing after the unmute,
    // PlayedTracks would list it first and the check for "pop" would fail.
    RunFrames(2.0);
    EXPECT_EQ(AudibleSource().Clip()->Name(), "tap") << "no next track while muted";
    manager->SetMuteMusic(false);
    EXPECT_EQ(PlayedTracks(1), (Names{"pop"}));

    manager->PlayMusic(Tone("single", MusicHz, 0.1f, 0.2));
    EXPECT_EQ(manager->Mode(), PlayMode::PlayingMusic);
    // Starting single music must also detach the playlist's handler, or the end of this clip could
    // still ask for a next track.
    EXPECT_EQ(manager->OnPlaylistTrackChange.Count(), 0u) << "the playlist no longer listens";
}

TEST_F(SoundManagerTest, EffectsAndVoiceGoToTheirSources) {
    // Each duck type has its own source: none goes to Sfx, music only to DuckBgm and all sources
    // to DuckAll. The unknown name must leave these three playing.
    manager->PlaySfx(std::string("tap"), DuckType::None);
    manager->PlaySfx(std::string("pop"), DuckType::MusicOnly);
    manager->PlaySfx(std::string("chime"), DuckType::AllSources);
    manager->PlaySfx(std::string("no_such_sound"));
    EXPECT_TRUE(SourceOf(*manager, "Sfx").IsPlaying());
    EXPECT_TRUE(SourceOf(*manager, "DuckBgm").IsPlaying());
    EXPECT_TRUE(SourceOf(*manager, "DuckAll").IsPlaying());
    manager->StopSfx();
    EXPECT_FALSE(SourceOf(*manager, "Sfx").IsPlaying() || SourceOf(*manager, "DuckBgm").IsPlaying() ||
                 SourceOf(*manager, "DuckAll").IsPlaying());

    manager->PlayVoice(SoundManager::GetClip("chime"), 0.5f);
    // The voice shares the DuckBgm source and has a delay of 0.5 s. After 0.25 s its position is
    // still 0, and after 0.75 s it has moved on.
    RunFrames(0.25);
    EXPECT_EQ(SourceOf(*manager, "DuckBgm").Time(), 0.0f) << "the voice waits out its delay";
    RunFrames(0.5);
    EXPECT_GT(SourceOf(*manager, "DuckBgm").Time(), 0.0f);
    manager->StopVoice();
    EXPECT_FALSE(SourceOf(*manager, "DuckBgm").IsPlaying());
    manager->PlayVoice(std::string("pop"));
    EXPECT_EQ(SourceOf(*manager, "DuckBgm").Clip()->Name(), "pop");
}

TEST_F(SoundManagerTest, LowpassMufflesTheAudibleMusicAndLiftsAgain) {
    manager->PlayMusic(Tone("music", MusicHz, 0.1f, 5.0));
    RunFrames(0.2);
    engine::AudioMixerGroup& music = *manager->MusicGroup();
    manager->Lowpass(true);
    // The cutoff is read after 0.6 s, which must be enough for the change to complete in either
    // direction.
    RunFrames(0.6);
    EXPECT_NEAR(music.LowpassCutoff(), 900.0f, 1.0f);
    manager->Lowpass(false);
    RunFrames(0.6);
    EXPECT_GE(music.LowpassCutoff(), engine::AudioMixerGroup::LowpassOff - 1.0f);
}

TEST_F(SoundManagerTest, WithoutMixerVolumesReadTheDefaultAndMusicStillPlays) {
    const char* text = R"({"name": "SoundManager", "components": [{"type": "SoundManager",
        "_mixer": "NoSuchMixer", "_musicSource1": "Music1:AudioSource", "_musicSource2": "Music2:AudioSource"}],
        "children": [{"name": "Music1", "components": [{"type": "AudioSource", "playOnAwake": false}]},
                     {"name": "Music2", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})";
    std::vector<std::string> warnings;
    // Declared after `warnings`, the listener is destroyed before it. That order matters because
    // the subscribed handler writes to the vector by reference.
    engine::Lifetime listener;
    // Subscribing comes before the build because the warning is expected while the manager is
    // being built.
    engine::Log::MessageLogged().SubscribeFor(listener, [&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.push_back(entry.message);
        }
    });
    SoundManager& bare = BuildSoundManager(text);
    EXPECT_EQ(warnings, Names{"Can't find AudioMixer in the project!"});
    EXPECT_EQ(bare.Mixer(), nullptr);
    // With no mixer to hold it, the written 0.2 is not kept, and the getter answers 0.8, the level
    // that stands for 0 dB.
    bare.SetBgmVolume(0.2f);
    EXPECT_FLOAT_EQ(bare.BgmVolume(), 0.8f);
    EXPECT_FALSE(bare.MusicGroup());
    bare.PlayMusic(Tone("music", MusicHz, 0.1f, 1.0));
    EXPECT_TRUE(bare.IsMusicPlaying());
}

} // namespace
} // namespace quillora
