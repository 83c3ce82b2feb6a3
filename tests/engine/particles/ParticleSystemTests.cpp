/*
 * Steps particle systems by hand with fixed time steps and checks their counts, life cycle, seeds,
 * modules and simulation space. MakeSystem gives a silent baseline, so the particles counted come
 * from the bursts, rates and Emit calls that a test adds. Simulate moves one system on, so a test
 * with a parent and a child steps both. The play-on-awake test goes through the frame loop
 * instead.
 */
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/types/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float Step = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override { scene = &Scenes::Create("Particles"); }
    void TearDown() override { Scenes::Unload(*scene); }

    /// A stopped system that emits only what its bursts say: particles live `lifetime` seconds.
    ParticleSystem& MakeSystem(SceneObject& object, float lifetime = 1.0f) {
        // On an active object a system can start playing as soon as it is added. It is therefore
        // stopped and cleared before anything else is set, and its children are left alone.
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
        system.SetPlayOnAwake(false);
        system.SetRateOverTime(0.0f);
        system.SetStartLifetime(ParticleRange::Constant(lifetime));
        system.SetStartSpeed(ParticleRange::Constant(1.0f));
        return system;
    }
    static void Advance(ParticleSystem& system, float seconds) {
        // The half step of margin keeps rounding from adding or losing a step: 0.1 seconds gives 6
        // steps, as the sixth starts near 0.083 and a seventh would start near 0.1.
        for (float done = 0.0f; done + Step / 2 < seconds; done += Step) {
            system.Simulate(Step);
        }
    }

    Scene* scene = nullptr;
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountUpToTheMaximum) {
    ParticleSystem& system = MakeSystem(scene->CreateObject("Poof"));
    system.Bursts().push_back({.time = 0.0f, .count = 12});
    // Fires 5 particles at 0.1, 0.15 and 0.2 seconds, 15 in all. With the 12 from the first burst
    // that makes the 27 expected below, and none dies because each lives 1 second.
    system.Bursts().push_back({.time = 0.1f, .count = 5, .cycles = 3, .interval = 0.05f});
    system.Play();
    system.Simulate(Step);
    EXPECT_EQ(system.ParticleCount(), 12) << "a burst at 0 fires on the first step";
    Advance(system, 0.3f);
    EXPECT_EQ(system.ParticleCount(), 27);

    system.SetMaxParticles(20);
    // Emptied first, so that the 50 asked for meet the limit of 20 on their own.
    system.Clear();
    system.Emit(50);
    EXPECT_EQ(system.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, RateEmitsSteadilyAndLoopingRepeatsBursts) {
    // A lifetime of 10 seconds outlasts the 2.5 simulated here, so the count is everything ever
    // emitted.
    ParticleSystem& system = MakeSystem(scene->CreateObject("Sparkles"), 10.0f);
    system.SetRateOverTime(10.0f);
    system.SetDuration(1.0f);
    system.Bursts().push_back({.time = 0.0f, .count = 100});
    system.Play();
    // Each step owes 10 * 0.125 = 1.25 particles, which binary floats hold exactly, so the total
    // can be compared without a tolerance. Twenty steps make 2.5 seconds and begin cycles at 0, 1
    // and 2.
    constexpr float exactStep = 0.125f; // keeps the rate's fractions exact
    for (int step = 0; step < 20; ++step) {
        system.Simulate(exactStep);
    }
    EXPECT_EQ(system.ParticleCount(), 325) << "three cycles began, each with its burst, and 25 from the rate";
    // The time wraps at the duration of 1, so 2.5 seconds leave 0.5.
    EXPECT_NEAR(system.SystemTime(), 0.5f, Tolerance);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system = MakeSystem(scene->CreateObject("Puff"), 0.5f);
    system.SetLooping(false);
    system.SetDuration(0.1f);
    system.Bursts().push_back({.time = 0.0f, .count = 3});
    system.Play();
    // Emission ended at 0.1 seconds, but the particles live for 0.5, so the system is between its
    // last emission and its last death.
    Advance(system, 0.45f);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_TRUE(system.IsPlaying()) << "a finished system plays until its particles are gone";
    EXPECT_FALSE(system.IsEmitting());
    // The total of 0.55 seconds passes the lifetime with a few steps to spare, since the burst
    // fires during the first step and not before it.
    Advance(system, 0.1f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StoppedIsRaisedOnceAfterTheLastParticleOfTheFamilyDies) {
    SceneObject& object = scene->CreateObject("Box_Unpack");
    ParticleSystem& parent = MakeSystem(object, 1.0f);
    // The child's particles live twice as long as the parent's, which opens a span in which the
    // parent is empty but its family isn't.
    ParticleSystem& child = MakeSystem(object.CreateChild("Dust"), 2.0f);
    parent.Bursts().push_back({.time = 0.0f, .count = 4});
    child.Bursts().push_back({.time = 0.0f, .count = 4});
    int parentStops = 0;
    int childStops = 0;
    parent.Stopped().SubscribeFor(object.GetLifetime(), [&parentStops] { ++parentStops; });
    child.Stopped().SubscribeFor(object.GetLifetime(), [&childStops] { ++childStops; });

    parent.Play();
    Advance(parent, 0.1f);
    Advance(child, 0.1f);
    // A plain stop ends emission and leaves living particles to run out, so the system is alive
    // without playing.
    parent.Stop();
    EXPECT_FALSE(parent.IsPlaying());
    EXPECT_TRUE(parent.IsAlive());
    // 150 steps are 2.5 seconds, enough for the child's 2-second particles to die as well.
    for (int frame = 0; frame < 150; ++frame) {
        parent.Simulate(Step);
        child.Simulate(Step);
        // By now 71 steps and the first 0.1 seconds make about 1.28 seconds, past the parent's
        // lifetime of 1 and short of the child's 2.
        if (frame == 70) {
            EXPECT_EQ(parent.ParticleCount(), 0);
            EXPECT_EQ(parentStops, 0) << "the child's particles still live";
        }
    }
    EXPECT_EQ(parentStops, 1);
    EXPECT_EQ(childStops, 1);

    parent.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // The event isn't raised inside Stop, even with nothing left to wait for, so one more step is
    // needed before the count changes.
    parent.Simulate(Step);
    EXPECT_EQ(parentStops, 2) << "stopping an empty system reports at its next step";
}

TEST_F(ParticleSystemTest, ChildrenPlayAndStopWithTheirParentWhenAsked) {
    SceneObject& object = scene->CreateObject("Vfx");
    ParticleSystem& parent = MakeSystem(object);
    // The system sits two levels down and the object between has none, so calls on the parent must
    // search the whole subtree.
    ParticleSystem& child = MakeSystem(object.CreateChild("Glow").CreateChild("Core"));
    parent.Play(false);
    EXPECT_FALSE(child.IsPlaying());
    // Stops the parent alone, so that the next Play starts both systems from rest, this time with
    // children included by default.
    parent.Stop(false);
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    child.Emit(3);
    parent.Clear();
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Stop();
    EXPECT_FALSE(child.IsPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeRunsInTheFrameLoop) {
    SceneObject& object = scene->CreateObject("Confetti");
    // Hidden before the component is added, so the rate is in place when activation starts the
    // system. Play on awake is left at its default here, unlike in MakeSystem.
    object.SetActive(false);
    ParticleSystem& system = object.AddComponent<ParticleSystem>();
    system.SetRateOverTime(60.0f);
    object.SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    for (int frame = 0; frame < 30; ++frame) {
        FrameLoop::RunFrame(Step, false);
    }
    // 30 frames are half a second, which at 60 particles a second gives 30.
    EXPECT_EQ(system.ParticleCount(), 30);
    object.SetActive(false);
    EXPECT_EQ(system.ParticleCount(), 0) << "a hidden effect is cleared";
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    // Makes a new system for each call and flattens its particles into plain floats, so that two
    // runs compare with one vector comparison. Equality is exact because the same seed must repeat
    // the same arithmetic.
    const auto run = [this](std::uint32_t seed, bool automatic) {
        ParticleSystem& system = MakeSystem(scene->CreateObject("Seeded"));
        system.SetAutoRandomSeed(automatic);
        system.SetRandomSeed(seed);
        // The ranges and the sphere give the seed something to decide. With constant values two
        // different seeds could look alike.
        system.SetStartSpeed({1.0f, 3.0f});
        system.SetStartSize({0.1f, 0.4f});
        system.Shape().type = ParticleShapeType::Sphere;
        system.Bursts().push_back({.time = 0.0f, .count = 20});
        system.Play();
        Advance(system, 0.2f);
        std::vector<float> values;
        for (const Particle& particle : system.Particles()) {
            values.insert(values.end(), {particle.position.x, particle.position.y, particle.position.z, particle.size});
        }
        return values;
    };
    EXPECT_EQ(run(7, false), run(7, false));
    EXPECT_NE(run(7, false), run(8, false));
    Random::SetSeed(99);
    const auto first = run(0, true);
    // The engine's generator is put back to the same state before the second run, so the system
    // draws the same seed again. The 0 passed to run doesn't decide the result.
    Random::SetSeed(99);
    EXPECT_EQ(run(0, true), first) << "automatic seeds come from the engine's Random";
}

TEST_F(ParticleSystemTest, StartColourAndLifetimeModulesShapeEachParticle) {
    ParticleSystem& system = MakeSystem(scene->CreateObject("Stars"), 1.0f);
    system.SetStartSize(ParticleRange::Constant(2.0f));
    system.ColorOverLifetime().keys = {{0.0f, Color(1, 1, 1, 1)}, {1.0f, Color(1, 1, 1, 0)}};
    // The curve scales the start size: halfway through life it gives 0.5, so the start size of 2
    // becomes 1.
    system.SizeOverLifetime().keys = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    system.SetStartColor(Color(1, 0, 0, 1));
    system.Emit(1);
    system.SetStartColor(Color(0, 0, 1, 1));
    system.Emit(1);
    // Half of the 1-second lifetime in a single step, where both modules stand midway between
    // their keys.
    system.Simulate(0.5f);
    ASSERT_EQ(system.ParticleCount(), 2);
    const Particle& red = system.Particles()[0];
    EXPECT_EQ(red.startColor, Color(1, 0, 0, 1)) << "new start colours reach only new particles";
    EXPECT_NEAR(red.color.a, 0.5f, Tolerance);
    EXPECT_NEAR(red.size, 1.0f, Tolerance);
    EXPECT_EQ(system.Particles()[1].startColor, Color(0, 0, 1, 1));
}

TEST_F(ParticleSystemTest, ShapeRotationAimsTheParticlesAndGravityPulls) {
    SceneObject& object = scene->CreateObject("Jet");
    ParticleSystem& system = MakeSystem(object, 5.0f);
    // With no angle and no radius the particle starts at the origin and flies exactly along the
    // shape's forward axis, so its velocity can be predicted.
    system.Shape().angle = 0.0f;
    system.Shape().radius = 0.0f;
    system.SetShapeRotation({-90.0f, 0.0f, 0.0f});
    system.Emit(1);
    const Vector3 aim = Quaternion::Euler(-90.0f, 0.0f, 0.0f) * Vector3::Forward();
    EXPECT_TRUE(Vector3::Approximately(system.Particles()[0].velocity, aim, Tolerance));

    system.SetGravityModifier(1.0f);
    system.SetVelocityOverLifetime({1.0f, 0.0f, 0.0f});
    // In one second gravity takes 9.81 from the upward speed of 1, leaving about -8.81. The extra
    // velocity of 1 along x carries the particle 1 unit that way. Both settings reach a particle
    // that was already alive.
    system.Simulate(1.0f);
    EXPECT_NEAR(system.Particles()[0].velocity.y, aim.y - 9.81f, Tolerance);
    EXPECT_NEAR(system.Particles()[0].position.x, aim.x + 1.0f, Tolerance);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingObject) {
    SceneObject& object = scene->CreateObject("Trail");
    object.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    ParticleSystem& local = MakeSystem(object);
    ParticleSystem& world = MakeSystem(object.CreateChild("World"));
    world.SetSimulationSpace(ParticleSimulationSpace::World);
    for (ParticleSystem* system : {&local, &world}) {
        // Without speed or radius each particle sits at its system's origin, which is x = 5 for
        // both systems because the child has no offset.
        system->SetStartSpeed(ParticleRange::Constant(0.0f));
        system->Shape().radius = 0.0f;
        system->Emit(1);
    }
    object.GetTransform().SetPosition({8.0f, 0.0f, 0.0f});
    // ToWorld reads a position in its system's own space. The local particle is carried along to
    // 8, while the world particle stays at 5, without any step between.
    EXPECT_NEAR(local.ToWorld(local.Particles()[0].position).x, 8.0f, Tolerance);
    EXPECT_NEAR(world.ToWorld(world.Particles()[0].position).x, 5.0f, Tolerance);
}

TEST_F(ParticleSystemTest, SceneFilesSetTheModules) {
    ParticleSystem& system = MakeSystem(scene->CreateObject("FromFile"));
    // Read onto a system that MakeSystem has already set up, so the checks show file values
    // replacing earlier ones. Enumerations are given by name.
    Json::Read(nlohmann::json::parse(R"({"duration": 2, "looping": false, "startColor": "#FF8000",
        "startLifetime": {"min": 1, "max": 2}, "bursts": [{"time": 0.5, "count": 8}],
        "shape": {"type": "Box", "boxSize": [2, 1, 1]}, "simulationSpace": "World", "material": "Sparkle",
        "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}})"),
               system);
    EXPECT_FLOAT_EQ(system.Duration(), 2.0f);
    EXPECT_FALSE(system.Looping());
    EXPECT_FLOAT_EQ(system.StartLifetime().max, 2.0f);
    EXPECT_EQ(system.Bursts().size(), 1u);
    EXPECT_EQ(system.Shape().type, ParticleShapeType::Box);
    EXPECT_EQ(system.SimulationSpace(), ParticleSimulationSpace::World);
    EXPECT_EQ(system.Material(), "Sparkle");
    // Halfway between a key of 1 at time 0 and a key of 0 at time 1, the curve interpolates to
    // 0.5.
    EXPECT_FLOAT_EQ(system.SizeOverLifetime().Evaluate(0.5f), 0.5f);
}

} // namespace
} // namespace engine
