/*
 * Checks which audio service a host ends up with and how it behaves. With a living sound manager
 * it is an adapter that passes calls on to the manager; without one it is a silent service that
 * keeps its own mute switches, and a warning is logged. The fixture collects warnings from the
 * start of SetUp, so the tests can tell the two paths apart. The audio library's named sounds are
 * checked with and without its asset.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "tests/toolkit/audio/SoundManagerFixture.h"
#include "toolkit/audio/AudioLibrary.h"
#include "toolkit/audio/AudioService.h"
#include "toolkit/audio/DummyAudioService.h"
#include "toolkit/audio/ZornFunctionSoundManager.h"

namespace quillora {
namespace {

using namespace testing_audio;

class AudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseGameAssets();
        engine::Log::MessageLogged().SubscribeFor(_listener, [this](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Warning) {
                warnings.push_back(entry.message);
            }
        });
    }

    std::vector<std::string> warnings;

private:
    // Declared after the warnings so that it is destroyed first: the subscription tied to it ends
    // before the vector its handler writes to is gone.
    engine::Lifetime _listener;
};

TEST_F(AudioServiceTest, WithSoundManagerTheServiceIsTheAdapterAndForwardsEveryCall) {
    SoundManager& manager = BuildSoundManager();
    auto host = vantor::AppHost::CreateDefault()->Build();
    host->RunAsync({});
    EXPECT_TRUE(AudioService::TryConfigureDefaultService(host));
    // The second attempt reports false and leaves the first binding in place.
    EXPECT_FALSE(AudioService::TryConfigureDefaultService(host)) << "the interface is bound already";

    IAudioService& audio = AudioService::Instance();
    ASSERT_NE(dynamic_cast<ZornFunctionSoundManager*>(&audio), nullptr);
    audio.SetMuteMusic(true);
    audio.SetMuteSfx(true);
    // The switches are read from the manager as well as through the interface, so an adapter that
    // merely remembered them would fail.
    EXPECT_TRUE(manager.MuteMusic() && manager.MuteSfx());
    EXPECT_TRUE(audio.MuteMusic() && audio.MuteSfx());
    audio.SetMuteMusic(false);
    EXPECT_FALSE(manager.MuteMusic());

    const auto music = Tone("music", MusicHz, 0.1f, 2.0);
    audio.PlayMusic(music);
    // Compares pointers: the manager's source holds the very clip that was passed in.
    EXPECT_EQ(SourceOf(manager, "Music1").Clip(), music);
    audio.PlaySfx(Tone("effect", EffectHz, 0.1f, 0.5));
    EXPECT_TRUE(SourceOf(manager, "Sfx").IsPlaying()) << "effects play without ducking";
    audio.StopMusic();
    EXPECT_FALSE(manager.IsMusicPlaying());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AudioServiceTest, WithoutSoundManagerTheServiceIsSilentAndKeepsItsSwitches) {
    auto host = vantor::AppHost::CreateDefault()->Build();
    EXPECT_TRUE(AudioService::TryConfigureDefaultService(host));
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "Failed to resolve audio service implementation. SoundManager.Instance == null."});
    // This host is not run, so the service is taken from its container and not from
    // AudioService::Instance.
    auto audio = vantor::ioc::GetRequiredService<IAudioService>(host->ServiceContainer());
    ASSERT_NE(dynamic_cast<DummyAudioService*>(audio.get()), nullptr);
    EXPECT_FALSE(audio->MuteMusic() || audio->MuteSfx());
    audio->SetMuteSfx(true);
    EXPECT_TRUE(audio->MuteSfx());
    EXPECT_FALSE(audio->MuteMusic());
    audio->PlayMusic(Tone("music", MusicHz, 0.1f, 1.0));
    // The silent service also accepts a null clip.
    audio->PlaySfx(nullptr);
    audio->StopMusic();
}

TEST_F(AudioServiceTest, AdapterWithoutLivingSoundManagerReadsOffAndDoesNothing) {
    ZornFunctionSoundManager adapter;
    adapter.SetMuteMusic(true);
    // The adapter has no switch of its own, so without a manager the value just set is lost. The
    // silent service, in contrast, remembers it.
    EXPECT_FALSE(adapter.MuteMusic());
    adapter.PlayMusic(Tone("music", MusicHz, 0.1f, 1.0));
    adapter.StopMusic();
}

TEST_F(AudioServiceTest, AudioLibraryNamesTheInterfaceSounds) {
    AudioLibrary& library = AudioLibrary::Instance();
    EXPECT_EQ(&AudioLibrary::Instance(), &library);
    ASSERT_NE(library.DefaultButtonClick(), nullptr);
    EXPECT_EQ(library.DefaultButtonClick()->Name(), "tap");
    ASSERT_NE(library.DefaultToggleClick(), nullptr);
    ASSERT_NE(library.DefaultScreenOpening(), nullptr);
}

TEST_F(AudioServiceTest, AudioLibraryWithoutItsAssetIsEmpty) {
    ::setenv("NOOKWISE_ASSETS", ::testing::TempDir().c_str(), 1);
    AudioLibrary& library = AudioLibrary::Instance();
    EXPECT_EQ(library.DefaultButtonClick(), nullptr);
    EXPECT_EQ(library.DefaultToggleClick(), nullptr);
    EXPECT_EQ(library.DefaultScreenOpening(), nullptr);
}

} // namespace
} // namespace quillora
