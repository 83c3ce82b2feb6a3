/*
 * Drives cars along a single lane, frame by frame, and checks when they set out, where they are
 * after a given time and what becomes of them at the end. The controller is initialized in SetUp
 * but spawns nothing until a test calls Play. Cars on the road are children of the lane's object,
 * which is where the tests look for them. The lane takes 5 s to cross and spawns every 5 s, so one
 * car arrives just as the next sets out, and the expected positions and counts follow from that.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentFile.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/types/Types.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "game/maps/city/Car.h"
#include "game/maps/city/CarLinearWay.h"
#include "game/maps/city/CarsController.h"

namespace stowly::city {
namespace {

constexpr double Frame = 1.0 / 60.0;

// One lane 10 long driven at 2 a second, spawning every 5 s (its range draws 0), and one car model whose anchor is its
// front bumper.
constexpr const char* TrafficFile = R"({
    "name": "Traffic",
    "components": [{"type": "City.CarsController", "_carsScale": [2, 2, 2], "_templates": ["Model:City.Car"],
                    "_ways": ["Lane:City.CarLinearWay"]}],
    "children": [
        {"name": "Model", "active": false,
         "components": [{"type": "City.Car", "_anchor": [0, 0, 1], "_forwardVector": [0, 0, 1]}]},
        {"name": "Lane",
         "components": [{"type": "City.CarLinearWay", "_from": [0, 0, 0], "_to": [10, 0, 0],
                         "_spawnPeriodRange": [0, 0], "_speed": 2}]}
    ]
})";

class CityTrafficTest : public ::testing::Test {
protected:
    // The three type names must be known before BuildTemplate reads the scene text that refers to
    // them.
    static void SetUpTestSuite() {
        engine::SceneRuntime::Install();
        engine::Types::Register<Car>("City.Car");
        engine::Types::Register<CarLinearWay>("City.CarLinearWay");
        engine::Types::Register<CarsController>("City.CarsController");
    }
    void SetUp() override {
        engine::Random::SetSeed(7);
        scene = &engine::Scenes::Create("Traffic");
        engine::Scenes::SetActive(*scene);
        const auto file = engine::ContentFile::Parse("templates/Traffic.json", TrafficFile);
        engine::SceneObject& root = engine::SceneBuilder::BuildTemplate(file, nullptr);
        cars = root.GetComponent<CarsController>();
        lane = root.Find("Lane")->GetComponent<CarLinearWay>();
        ASSERT_NE(cars, nullptr);
        ASSERT_NE(lane, nullptr);
        cars->Initialize();
    }
    void TearDown() override {
        engine::Scenes::Unload(*scene);
        engine::FrameLoop::RunFrame(Frame, false);
    }
    // The loop stops half a frame early so that rounding in the running sum cannot add a frame.
    // RunSeconds(Frame) runs exactly one: 0 is below Frame / 2, the next value is not.
    static void RunSeconds(double seconds) {
        for (double t = 0; t < seconds - Frame / 2; t += Frame) {
            engine::FrameLoop::RunFrame(Frame, false);
        }
    }
    // Skips inactive children, so a car that has been switched off is not taken for one on the
    // road. Gives null when no child is active.
    Car* FirstCarOnTheLane() const {
        const engine::SceneObject& holder = lane->GetSceneObject();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
            if (holder.Child(i).ActiveInHierarchy()) {
                return holder.Child(i).GetComponent<Car>();
            }
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;
    CarsController* cars = nullptr;
    CarLinearWay* lane = nullptr;
};

TEST_F(CityTrafficTest, AStoppedLaneSpawnsNothingAndAPlayingOneSpawnsAtOnce) {
    RunSeconds(1.0);
    EXPECT_EQ(lane->CarCount(), 0u);
    cars->Play();
    // A single frame after Play is enough for the first car; it does not wait out the 5 s period.
    RunSeconds(Frame);
    ASSERT_EQ(lane->CarCount(), 1u);
    Car* car = FirstCarOnTheLane();
    ASSERT_NE(car, nullptr);
    // The scale comes from the controller's _carsScale, while the model itself sets none.
    EXPECT_EQ(car->GetTransform().LocalScale(), (engine::Vector3{2, 2, 2}));
    // The direction is not normalized: it spans the whole lane from x = 0 to x = 10.
    EXPECT_NEAR(car->Direction().x, 10.0f, 1e-5f);
}

TEST_F(CityTrafficTest, ACarFollowsTheLaneByItsAnchorAndIsPooledAtTheEnd) {
    cars->Play();
    RunSeconds(2.5);
    Car* car = FirstCarOnTheLane();
    ASSERT_NE(car, nullptr);
    // 2.5 s at 2 a second is 5. A frame moves the car by about 0.033, so the tolerance of 0.1
    // allows three frames of slack. The anchor point is compared, not the car's own position, as
    // the two lie apart.
    EXPECT_NEAR(car->AnchoredPosition().x, 5.0f, 0.1f);
    EXPECT_NEAR(car->AnchoredPosition().z, 0.0f, 1e-4f);
    RunSeconds(2.6); // the lane is 10 long at 2 a second: the first car is handed back, a second one set out at 5 s
    EXPECT_EQ(lane->CarCount(), 1u);
    // At 5.1 s the second car has driven for about 0.1 s and stands near 0.2, whereas the first
    // would be beyond 10.
    EXPECT_LT(FirstCarOnTheLane()->AnchoredPosition().x, 1.0f) << "the car on the lane is the new one, at its start";
}

TEST_F(CityTrafficTest, ReturnedCarsAreReusedRatherThanMadeAnew) {
    cars->Play();
    RunSeconds(30.0);
    // Six cars set out, never more than two at once: the pool holds the rest, nothing is made per spawn.
    int made = 0;
    // Both parents are searched because a car is under the lane while driving and may be under the
    // controller otherwise. Inactive children count too, so pooled cars are included.
    for (const engine::SceneObject* holder : {&lane->GetSceneObject(), &cars->GetSceneObject()}) {
        for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
            const engine::SceneObject& child = holder->Child(i);
            made += child.GetComponent<Car>() != nullptr ? 1 : 0;
        }
    }
    made -= 1; // the model itself
    EXPECT_LE(made, 2);
    EXPECT_GE(made, 1);
}

// The car is added by hand and was not spawned from a template, so there is no pool to put it in.
// The object is already marked as being destroyed when ReturnCar returns, before another frame
// runs.
TEST_F(CityTrafficTest, ACarThatCameFromNoModelIsDestroyedOnReturn) {
    engine::SceneObject& stray = scene->CreateObject("Stray");
    Car& car = stray.AddComponent<Car>();
    cars->ReturnCar(car);
    EXPECT_TRUE(stray.IsDestroying());
}

} // namespace
} // namespace stowly::city
