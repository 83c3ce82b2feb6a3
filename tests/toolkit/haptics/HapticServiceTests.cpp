#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/FrameLoop.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceFluentDescriptorExtensions.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/CommonHapticService.h"
#include "toolkit/haptics/HapticService.h"
#include "toolkit/haptics/HapticServiceExtensions.h"
#include "toolkit/haptics/IHapticServiceEmphasisModule.h"
#include "toolkit/haptics/IHapticServiceModule.h"
#include "toolkit/haptics/QuillVibrationsPlugin.h"
#include "toolkit/haptics/QuillVibrationsService_Android.h"

namespace quillora {
namespace {

constexpr double Frame = 1.0 / 60.0;
using Kinds = std::vector<HapticFeedbackType>;

/// A device module that notes what reaches it, with or without amplitude and frequency control.
class RecordingModule final : public IHapticServiceModule, public IHapticServiceEmphasisModule {
public:
    explicit RecordingModule(bool emphasis = false) : _emphasis(emphasis) {}

    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    void DoFeedback(HapticFeedbackType type) override {
        kinds.push_back(type);
        times.push_back(engine::Time::TimeSinceStart());
    }
    bool IsEmphasisSupported() const override { return _emphasis; }
    // Single custom pulses and updates of a held vibration go into the same list, so one check for
    // emptiness covers both.
    void DoCustomFeedback(const HapticEmphasisOptions& options) override { custom.push_back(options.Amplitude); }
    void StartContinuousFeedback(const HapticEmphasisContinuousOptions&) override { continuous = true; }
    void UpdateContinuousFeedback(const HapticEmphasisContinuousOptions& options) override {
        custom.push_back(options.Amplitude);
    }
    void StopContinuousFeedback() override { continuous = false; }

    bool enabled = true;
    Kinds kinds;
    // Filled in step with kinds, so times[i] belongs to kinds[i] until a test clears kinds alone.
    // The test that reads times never clears either list.
    std::vector<double> times;
    std::vector<float> custom;
    bool continuous = false;

private:
    // Fixed for the module's life; a test that wants the other answer calls RunWith again and gets
    // a new module with empty notes.
    bool _emphasis;
};

class HapticServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
    }

    void RunWith(bool emphasis) {
        module = std::make_shared<RecordingModule>(emphasis);
        // One object fills both roles, the basic module and the emphasis module. Whether the
        // service uses the second depends on IsEmphasisSupported, not on the pointer being set.
        service.Run(module, module);
        service.SetIsEnabled(true);
    }
    static void RunFor(double seconds) {
        // The small margin absorbs the rounding error that builds up in t. 0.7 seconds should be
        // 42 frames, and a sum that ends a hair below 0.7 must not start a 43rd.
        for (double t = 0.0; t < seconds - 1e-9; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }

    CommonHapticService service;
    // Null until RunWith is called; the test of a service without a module relies on never calling
    // it.
    std::shared_ptr<RecordingModule> module;
};

// Without emphasis a rigid impact becomes a medium one and a soft light impact a light one, while
// SoftNoneImpact is dropped, so six requests leave four pulses. With emphasis only None is dropped
// and five arrive unchanged.
TEST_F(HapticServiceTest, KindsTheDeviceCannotShapeFallBackOrAreDropped) {
    const Kinds asked{HapticFeedbackType::RigidImpact,    HapticFeedbackType::SoftLightImpact,
                      HapticFeedbackType::SoftNoneImpact, HapticFeedbackType::Warning,
                      HapticFeedbackType::None,           HapticFeedbackType::Success};
    RunWith(false);
    for (const HapticFeedbackType kind : asked) {
        service.DoFeedback(kind);
    }
    EXPECT_EQ(module->kinds, (Kinds{HapticFeedbackType::MediumImpact, HapticFeedbackType::LightImpact,
                                    HapticFeedbackType::Warning, HapticFeedbackType::Success}));

    RunWith(true);
    for (const HapticFeedbackType kind : asked) {
        service.DoFeedback(kind);
    }
    EXPECT_EQ(module->kinds,
              (Kinds{HapticFeedbackType::RigidImpact, HapticFeedbackType::SoftLightImpact,
                     HapticFeedbackType::SoftNoneImpact, HapticFeedbackType::Warning, HapticFeedbackType::Success}));
}

// Seven calls leave six pulses because one of the two soft impacts is dropped. The order of the
// expected list matters, as it ties each pulse to its shortcut.
TEST_F(HapticServiceTest, ShortcutsAskForTheirKinds) {
    RunWith(false);
    HapticServiceExtensions::DoFeedback(service);
    HapticServiceExtensions::DoSoftImpact(service, true);
    HapticServiceExtensions::DoSoftImpact(service, false);
    HapticServiceExtensions::DoHeavyImpact(service);
    HapticServiceExtensions::DoFailure(service);
    HapticServiceExtensions::DoSelection(service);
    HapticServiceExtensions::DoCustomFeedback(service, 0.5f, 0.5f, HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(module->kinds,
              (Kinds{HapticFeedbackType::LightImpact, HapticFeedbackType::LightImpact, HapticFeedbackType::HeavyImpact,
                     HapticFeedbackType::Failure, HapticFeedbackType::Selection, HapticFeedbackType::HeavyImpact}))
        << "a soft impact that may be skipped is skipped; custom feedback falls back without emphasis";
}

TEST_F(HapticServiceTest, SwitchedOffNothingReachesTheModule) {
    RunWith(true);
    HapticServiceExtensions::StartContinuousFeedback(service, 0.3f, 0.4f, 2.0f);
    // Has to hold first, otherwise the later check that the vibration has ended would prove
    // nothing.
    ASSERT_TRUE(module->continuous);
    service.SetIsEnabled(false);
    EXPECT_FALSE(module->enabled) << "the switch is passed on";
    EXPECT_FALSE(module->continuous) << "switching off ends the held vibration";
    service.DoFeedback(HapticFeedbackType::Success);
    HapticServiceExtensions::DoCustomFeedback(service, 0.5f, 0.5f, HapticFeedbackType::Success);
    HapticServiceExtensions::UpdateContinuousFeedback(service, 0.9f, 0.1f);
    EXPECT_TRUE(module->kinds.empty());
    EXPECT_TRUE(module->custom.empty());
}

TEST_F(HapticServiceTest, ServiceWithoutModulePlaysNothingAndIsUnsupported) {
    service.SetIsEnabled(true);
    service.DoFeedback(HapticFeedbackType::Success);
    // The repetition must not even be registered, or it would stay in the active list with nothing
    // to play it.
    HapticServiceExtensions::DoMultipleFeedback(service, HapticFeedbackType::Success, 3, 0.2f);
    EXPECT_FALSE(service.IsSupported());
    EXPECT_FALSE(service.IsEmphasisSupported());
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 0u);
}

// Three pulses 0.2 seconds apart fall at about 0, 0.2 and 0.4 seconds, and 0.7 seconds of frames
// leave room for a wrong fourth one at 0.6.
TEST_F(HapticServiceTest, RepeatedFeedbackPulsesOnTheGameClockThenLeavesTheList) {
    RunWith(false);
    const double start = engine::Time::TimeSinceStart();
    HapticServiceExtensions::DoMultipleFeedback(service, HapticFeedbackType::Selection, 3, 0.2f, "drag");
    EXPECT_EQ(module->kinds.size(), 1u) << "the first pulse comes at once";
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 1u);
    RunFor(0.7);
    // Stops the test on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(module->times.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // A pulse can only fire when a frame runs, so it may miss its ideal time by up to one
        // frame.
        EXPECT_NEAR(module->times[i] - start, 0.2 * static_cast<double>(i), Frame + 1e-6) << i;
    }
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 0u);
}

// Each call lacks one thing: the count, the interval, or a kind to play. Half a second is long
// enough for a repetition at 0.2 seconds to show itself.
TEST_F(HapticServiceTest, RepeatedFeedbackWithoutCountOrIntervalPlaysNothing) {
    RunWith(false);
    HapticServiceExtensions::DoMultipleFeedback(service, HapticFeedbackType::Selection, 0, 0.2f);
    HapticServiceExtensions::DoMultipleFeedback(service, HapticFeedbackType::Selection, 3);
    HapticServiceExtensions::DoInfiniteFeedback(service, HapticFeedbackType::None, 0.2f);
    RunFor(0.5);
    EXPECT_TRUE(module->kinds.empty());
}

TEST_F(HapticServiceTest, StoppingByTagStopsThoseRepetitionsAndAnEmptyTagStopsAll) {
    RunWith(false);
    HapticServiceExtensions::DoInfiniteFeedback(service, HapticFeedbackType::LightImpact, 0.1f, "a");
    HapticServiceExtensions::DoInfiniteFeedback(service, HapticFeedbackType::HeavyImpact, 0.1f, "b");
    HapticServiceExtensions::DoInfiniteFeedback(service, HapticFeedbackType::Success, 0.1f, "c");
    HapticServiceExtensions::StopInfiniteFeedback(service, "a");
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 2u);
    // Drops the pulses that came at once when the loops started, so that only those after the stop
    // are counted.
    module->kinds.clear();
    RunFor(0.25);
    EXPECT_EQ(std::count(module->kinds.begin(), module->kinds.end(), HapticFeedbackType::LightImpact), 0);
    // At a 0.1 second interval, 0.25 seconds hold the pulses due at 0.1 and 0.2.
    EXPECT_GE(std::count(module->kinds.begin(), module->kinds.end(), HapticFeedbackType::HeavyImpact), 2);

    HapticServiceExtensions::StopInfiniteFeedback(service, "");
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 0u);
    module->kinds.clear();
    RunFor(0.3);
    EXPECT_TRUE(module->kinds.empty());
}

// Switching off removes repetitions instead of pausing them, so switching on again brings none
// back; a caller who wants the loop must start it anew.
TEST_F(HapticServiceTest, SwitchingOffKillsRepetitionsForGood) {
    RunWith(false);
    HapticServiceExtensions::DoInfiniteFeedback(service, HapticFeedbackType::LightImpact, 0.1f, "loop");
    service.SetIsEnabled(false);
    service.SetIsEnabled(true);
    module->kinds.clear();
    RunFor(0.3);
    EXPECT_TRUE(module->kinds.empty());
    EXPECT_EQ(service.ActiveMultipleFeedbackCount(), 0u);
}

// The phone vibrator's module, with its native call caught instead of reaching the device layer.
class CapturedVibrations final : public QuillVibrationsService_Android {
public:
    // One native call with its arguments in the order they were passed; the defaulted comparison
    // lets a test check all three at once.
    struct Call {
        std::int64_t duration;
        std::int32_t amplitude;
        bool low;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

protected:
    // Only the last step is replaced, so the enabled check and the choice of preset still run in
    // the real class.
    void PlayNativeVibration(std::int64_t duration, std::int32_t amplitude, bool low) override {
        calls.push_back({duration, amplitude, low});
    }
};

// No emphasis module is passed, so the service's fallbacks apply before the preset is chosen. That
// is why RigidImpact shows the same numbers as MediumImpact, and SoftLightImpact the same as
// LightImpact.
TEST_F(HapticServiceTest, VibratorPlaysThePresetOfEachKind) {
    struct Case {
        HapticFeedbackType kind;
        CapturedVibrations::Call call;
    };
    const std::vector<Case> cases{
        {HapticFeedbackType::LightImpact, {10, 40, true}},     {HapticFeedbackType::MediumImpact, {15, 100, false}},
        {HapticFeedbackType::HeavyImpact, {35, 200, false}},   {HapticFeedbackType::RigidImpact, {15, 100, false}},
        {HapticFeedbackType::SoftLightImpact, {10, 40, true}}, {HapticFeedbackType::Success, {15, 20, true}},
        {HapticFeedbackType::Failure, {15, 20, true}},         {HapticFeedbackType::Selection, {10, 20, true}},
        {HapticFeedbackType::Warning, {10, 40, true}},
    };
    auto vibrations = std::make_shared<CapturedVibrations>();
    service.Run(vibrations, nullptr);
    service.SetIsEnabled(true);
    for (const Case& test : cases) {
        vibrations->calls.clear();
        service.DoFeedback(test.kind);
        // Exactly one call per kind, and a guard for front(), which must not be used on an empty
        // list.
        ASSERT_EQ(vibrations->calls.size(), 1u) << static_cast<int>(test.kind);
        EXPECT_EQ(vibrations->calls.front(), test.call) << static_cast<int>(test.kind);
    }
    vibrations->calls.clear();
    service.DoFeedback(HapticFeedbackType::SoftNoneImpact);
    EXPECT_TRUE(vibrations->calls.empty()) << "a vibrator can't shape a soft pulse, so it plays none";
}

TEST_F(HapticServiceTest, VibratorSwitchedOffOrAskedForAnUnknownTypePlaysNothing) {
    // Called directly, without the service, so the silence comes from the module's own checks.
    CapturedVibrations vibrations;
    vibrations.PlayVibration(VibrationType::None);
    vibrations.SetIsEnabled(false);
    vibrations.PlayVibration(VibrationType::Alert);
    vibrations.DoFeedback(HapticFeedbackType::HeavyImpact);
    EXPECT_TRUE(vibrations.calls.empty());

    std::vector<std::string> errors;
    // Declared after errors and so destroyed before it: the list that the callback refers to
    // outlives the lifetime the subscription is tied to.
    engine::Lifetime listener;
    engine::Log::MessageLogged().SubscribeFor(listener, [&errors](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error) {
            errors.push_back(entry.message);
        }
    });
    // Switched on again so that the off switch can't be what keeps the unknown type silent.
    vibrations.SetIsEnabled(true);
    vibrations.PlayVibration(static_cast<VibrationType>(55));
    EXPECT_TRUE(vibrations.calls.empty());
    // Comparing the whole list demands exactly one error, with the numeric value of the type in
    // its text.
    EXPECT_EQ(errors, std::vector<std::string>{"Internal error. Vibration type '55' is not implemented."});
}

// Uses the real vibrator module with nothing caught, so the request goes on towards the device
// layer. Missing hardware counts as a normal state: Vibrate answers false and no error is logged.
TEST_F(HapticServiceTest, DeviceLayerWithoutMotorDoesNothingQuietly) {
    const std::size_t errors = engine::Log::ErrorCount();
    EXPECT_FALSE(engine::Haptics::IsAvailable());
    EXPECT_FALSE(engine::Haptics::Vibrate(35, 200.0f / 255.0f));
    engine::Haptics::Stop();
    engine::Haptics::Close();
    QuillVibrationsService_Android vibrations;
    vibrations.DoFeedback(HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
}

TEST_F(HapticServiceTest, VibrationsPluginAndDefaultServiceMeetInTheContainer) {
    auto host = vantor::AppHost::CreateDefault()->Build();
    host->RunAsync({});
    QuillVibrationsPlugin plugin;
    EXPECT_EQ(plugin.Layers(), std::vector<vantor::AppHostLayer>{vantor::AppHostLayer::CommonServiceModules});
    // The plugin is configured and run before the default service is, so its module is there when
    // the service looks for one.
    plugin.ConfigureAsync(host, vantor::AppHostLayer::CommonServiceModules, {});
    plugin.RunAsync(host, vantor::AppHostLayer::CommonServiceModules, {});
    EXPECT_TRUE(HapticService::TryConfigureDefaultService(host));
    // The second attempt finds the service already configured and reports that it changed nothing.
    EXPECT_FALSE(HapticService::TryConfigureDefaultService(host));
    HapticService::TryRunDefaultService(host);

    IHapticService& haptics = HapticService::Instance();
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_FALSE(haptics.IsEmphasisSupported());
    EXPECT_FALSE(haptics.IsEnabled()) << "off until the saved switch is applied";
    EXPECT_FALSE(QuillVibrationsService::Instance().IsEnabled()) << "the module follows the service's switch";
    // The pointer form of the cast yields null for a wrong type instead of throwing, so a mismatch
    // becomes a test failure.
    EXPECT_NE(dynamic_cast<QuillVibrationsService_Android*>(&QuillVibrationsService::Instance()), nullptr);
    haptics.SetIsEnabled(true);
    EXPECT_TRUE(QuillVibrationsService::Instance().IsEnabled());
}

} // namespace
} // namespace quillora
