/*
 * Checks the haptics library and the scene component that connects it to the haptic service, using
 * a fake motor and a clock moved by hand. Feedback goes from the module to its library and ends as
 * vibrations in the motor's list, which a test empties with Take before judging the next step.
 * Expected preset output comes from a second library that plays the preset alone, so the tests pin
 * which preset is chosen and not its pulses. The motor's notes and the clock are static and carry
 * over from test to test.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/hosting/AppHost.h"
#include "framework/hosting/CommonAppHostBuilder.h"
#include "framework/ioc/ServiceProviderExtensions.h"
#include "toolkit/haptics/HapticService.h"
#include "toolkit/haptics/HapticsLibrary.h"
#include "toolkit/haptics/HapticsLibraryPlugin.h"
#include "toolkit/haptics/HapticsLibraryPluginExtensions.h"
#include "toolkit/haptics/HapticsLibraryServiceModule.h"

namespace quillora {
namespace {

// What the motor was asked for: a length in milliseconds and a strength, compared exactly.
struct Vibration {
    std::int64_t milliseconds;
    float strength;
    bool operator==(const Vibration&) const = default;
};

/// A motor that notes what it is asked to do.
struct FakeMotor {
    static inline std::vector<Vibration> vibrations;
    // Never reset, so tests remember the value and look for a rise of one.
    static inline int stops = 0;

    // The plus signs turn the lambdas into plain function pointers, which can't capture anything.
    // That is why the notes above have to be static.
    static HapticsLibrary::Motor Get() {
        return {+[] { return true; },
                +[](std::int64_t milliseconds, float strength) {
                    vibrations.push_back({milliseconds, strength});
                    return true;
                },
                +[] { ++stops; }};
    }
    // Returns the notes and leaves the list empty, so each call covers only what was played since
    // the last one.
    static std::vector<Vibration> Take() { return std::exchange(vibrations, {}); }
};

// Seconds that move only through Wait. They never go back, and a later test continues from where
// the earlier one stopped.
double& Clock() {
    static double seconds = 100.0;
    return seconds;
}

class HapticsLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetMainThread();
        engine::Log::SetEchoToStandardError(false);
        // The library's dead zone and the time left of a held vibration follow this clock, so no
        // test has to sleep.
        engine::Time::SetRealClock(+[] { return Clock(); });
        engine::Scenes::SetActive(engine::Scenes::Create("Start"));
    }

    // The scene object holds the component and the caller gets only a reference, which it must not
    // delete.
    HapticsLibraryServiceModule& MakeModule() {
        auto& made = engine::SceneObject::Create("Haptics").AddComponent<HapticsLibraryServiceModule>();
        made.Library().SetMotor(FakeMotor::Get());
        made.Library().Initialize();
        return made;
    }
    static void Wait(double seconds) { Clock() += seconds; }
    static std::vector<Vibration> PresetAlone(HapticsLibrary::Preset preset) {
        // A fresh library has played nothing yet, so no earlier pulse can thin out the preset.
        HapticsLibrary library(FakeMotor::Get());
        library.Initialize();
        library.PlayPreset(preset);
        return FakeMotor::Take();
    }
};

// Follows the whole path from AddHapticsLibrary on the builder to a pulse at the motor. The host
// has to be built and run before the default service is configured, so that the module is bound by
// then.
TEST_F(HapticsLibraryTest, PluginPutsAPersistentModuleUnderTheHapticService) {
    auto builder = vantor::AppHost::CreateDefault();
    HapticsLibraryPluginExtensions::AddHapticsLibrary(*builder);
    auto host = builder->Build();
    ASSERT_TRUE(host->RunAsync({}).IsCompletedSuccessfully()) << "the plugin's steps complete at once";
    EXPECT_EQ(HapticsLibraryPlugin().Layers(),
              std::vector<vantor::AppHostLayer>{vantor::AppHostLayer::CommonServiceModules});
    HapticService::TryConfigureDefaultService(host);
    HapticService::TryRunDefaultService(host);

    auto bound = vantor::ioc::GetService<IHapticServiceModule>(host->ServiceContainer());
    auto* module = dynamic_cast<HapticsLibraryServiceModule*>(bound.get());
    ASSERT_NE(module, nullptr);
    // The two interfaces are separate bases with different addresses inside the component, so the
    // module pointer is cast to the same interface before the comparison.
    EXPECT_EQ(vantor::ioc::GetService<IHapticServiceEmphasisModule>(host->ServiceContainer()).get(),
              static_cast<IHapticServiceEmphasisModule*>(module))
        << "one component answers both interfaces";
    // Living in the persistent scene keeps the component alive when the active scene changes.
    EXPECT_EQ(module->GetSceneObject().GetScene(), &engine::Scenes::Persistent());
    EXPECT_TRUE(module->Library().IsInitialized()) << "the plugin's run initialises the library";

    IHapticService& haptics = HapticService::Instance();
    EXPECT_TRUE(haptics.IsSupported());
    EXPECT_FALSE(haptics.IsEmphasisSupported()) << "the test machine has no motor";
    module->Library().SetMotor(FakeMotor::Get());
    // Support is asked anew on each call: swapping the motor changes the answer without
    // configuring the service again.
    EXPECT_TRUE(haptics.IsEmphasisSupported());
    haptics.SetIsEnabled(true);
    // A rigid impact shows the difference, because a service without emphasis would send a medium
    // one instead.
    haptics.DoFeedback(HapticFeedbackType::RigidImpact);
    EXPECT_EQ(FakeMotor::Take(), PresetAlone(HapticsLibrary::Preset::RigidImpact))
        << "with emphasis the service passes a rigid impact on as it is";
}

// Both soft kinds share SoftImpact, and None plays LightImpact here. The haptic service drops None
// itself, so that last row matters only for direct calls to the module.
TEST_F(HapticsLibraryTest, EachKindPlaysItsPresetAndABurstIsThinnedByRealTime) {
    using Preset = HapticsLibrary::Preset;
    const struct {
        HapticFeedbackType kind;
        Preset preset;
    } cases[] = {
        {HapticFeedbackType::MediumImpact, Preset::MediumImpact},
        {HapticFeedbackType::HeavyImpact, Preset::HeavyImpact},
        {HapticFeedbackType::RigidImpact, Preset::RigidImpact},
        {HapticFeedbackType::Success, Preset::Success},
        {HapticFeedbackType::Failure, Preset::Failure},
        {HapticFeedbackType::Warning, Preset::Warning},
        {HapticFeedbackType::Selection, Preset::Selection},
        {HapticFeedbackType::SoftLightImpact, Preset::SoftImpact},
        {HapticFeedbackType::SoftNoneImpact, Preset::SoftImpact},
        {HapticFeedbackType::LightImpact, Preset::LightImpact},
        {HapticFeedbackType::None, Preset::LightImpact},
    };
    HapticsLibraryServiceModule& module = MakeModule();
    for (const auto& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.kind));
        // A full second puts each kind well beyond the dead zone of the one before it.
        Wait(1.0);
        module.DoFeedback(entry.kind);
        EXPECT_EQ(FakeMotor::Take(), PresetAlone(entry.preset));
    }

    // Pulses are asked for at 0, 0.03 and 0.06 seconds. The second falls into the dead zone and is
    // dropped; the third plays because the zone is measured from the first. Were it measured from
    // the dropped one, only 0.03 seconds would have passed and one pulse would remain.
    Wait(1.0);
    module.DoFeedback(HapticFeedbackType::Success);
    Wait(0.03);
    module.DoFeedback(HapticFeedbackType::Success);
    Wait(0.03);
    module.DoFeedback(HapticFeedbackType::Success);
    EXPECT_EQ(FakeMotor::Take().size(), 2u) << "a dropped pulse does not move the dead zone on";
}

TEST_F(HapticsLibraryTest, HeldVibrationFollowsOnlyChangesBeyondTheTolerance) {
    HapticsLibraryServiceModule& module = MakeModule();
    module.StartContinuousFeedback({0.5f, 0.5f, 2.0f});
    EXPECT_EQ(FakeMotor::Take(), (std::vector<Vibration>{{2000, 0.5f}}));

    Wait(0.5);
    // Changes of 0.003 and 0.004 lie within the tolerance, so the motor isn't restarted for them.
    module.UpdateContinuousFeedback({0.503f, 0.504f, 0.0f});
    EXPECT_TRUE(FakeMotor::Take().empty());
    // Half of a second has passed out of two, so 1500 milliseconds remain. The zero duration in an
    // update doesn't shorten that.
    module.UpdateContinuousFeedback({0.6f, 0.5f, 0.0f});
    EXPECT_EQ(FakeMotor::Take(), (std::vector<Vibration>{{1500, 0.6f}})) << "the new level for the time that is left";
    module.UpdateContinuousFeedback({0.6f, 0.8f, 0.0f});
    EXPECT_TRUE(FakeMotor::Take().empty()) << "the motor has one frequency";
    // The frequency is still stored in the library although the motor gets no new call for it.
    EXPECT_FLOAT_EQ(module.Library().ClipFrequencyShift(), 0.8f);

    const int stops = FakeMotor::stops;
    module.StopContinuousFeedback();
    EXPECT_EQ(FakeMotor::stops, stops + 1);
    module.UpdateContinuousFeedback({0.9f, 0.1f, 0.0f});
    EXPECT_TRUE(FakeMotor::Take().empty()) << "nothing is held any more";

    module.StartContinuousFeedback({0.5f, 0.5f, 1.0f});
    Wait(1.5);
    // Throws away the vibration from the start, so that only the update after its end is judged.
    FakeMotor::Take();
    module.UpdateContinuousFeedback({0.9f, 0.1f, 0.0f});
    EXPECT_TRUE(FakeMotor::Take().empty()) << "a held vibration that ran out is not started again";
}

// Two independent conditions silence the library, the module's switch and the application's pause,
// and each is lifted again to show that sound feedback returns.
TEST_F(HapticsLibraryTest, SwitchAndLostFocusKeepTheLibrarySilent) {
    HapticsLibraryServiceModule& module = MakeModule();
    module.SetIsEnabled(false);
    EXPECT_FALSE(module.Library().HapticsEnabled());
    module.DoFeedback(HapticFeedbackType::HeavyImpact);
    module.DoCustomFeedback({0.7f, 0.2f});
    module.StartContinuousFeedback({0.5f, 0.5f, 2.0f});
    EXPECT_TRUE(FakeMotor::Take().empty());

    module.SetIsEnabled(true);
    Wait(1.0);
    module.DoCustomFeedback({0.7f, 0.2f});
    ASSERT_EQ(FakeMotor::Take().size(), 1u);

    const int stops = FakeMotor::stops;
    engine::Application::SetPaused(true);
    EXPECT_EQ(FakeMotor::stops, stops + 1) << "losing focus stops what plays";
    // Moves past the dead zone, so the silence that follows can only come from the pause.
    Wait(1.0);
    module.DoFeedback(HapticFeedbackType::HeavyImpact);
    EXPECT_TRUE(FakeMotor::Take().empty());
    engine::Application::SetPaused(false);
    Wait(1.0);
    module.DoFeedback(HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(FakeMotor::Take().size(), 1u);
}

} // namespace
} // namespace quillora
