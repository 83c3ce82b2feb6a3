// The home's content rules over a small broken house that breaks each of them once.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "tools/check/ContentCheck.h"

namespace nookwise::check {
namespace {

namespace fs = std::filesystem;

// One room without door, shade or open point; a sofa with a default look and two others, one of them a copy of the
// default's model and without a collider, and no pin anchor; one idle point; a zoom range that stops below 1.3; no
// packing step.
constexpr const char* BrokenHouse = R"({"objects": [{"name": "House",
    "components": [{"type": "Home.HomeMap", "_id": "home", "_scroll": "House/Scroll:Home.MapScrollArea",
                    "_mapZones": ["House/Living:Home.MapZone"]}],
    "children": [
        {"name": "Scroll", "components": [{"type": "Home.MapScrollArea", "_minZoom": 1, "_maxZoom": 1.2}]},
        {"name": "Idle", "components": [{"type": "Home.MapPoint", "_allowPlayerIdle": true}]},
        {"name": "Living", "components": [{"type": "Home.MapZone", "_id": "living", "_allowDarkTheme": true,
                                           "_mapObjects": ["House/Living/Sofa:Home.MapObject"]}],
         "children": [{"name": "Sofa", "components": [{"type": "Home.MapObject", "_id": "living/sofa",
                        "_skins": ["House/Living/Sofa/A:Home.MapObjectSkin", "House/Living/Sofa/B:Home.MapObjectSkin",
                                   "House/Living/Sofa/C:Home.MapObjectSkin"]}],
            "children": [
                {"name": "A", "components": [{"type": "MeshFilter", "_model": "furniture/sofa"}, {"type": "BoxCollider"},
                                             {"type": "Home.MapObjectSkin", "_id": "a", "_isDefault": true}]},
                {"name": "B", "components": [{"type": "MeshFilter", "_model": "furniture/sofa"}, {"type": "BoxCollider"},
                                             {"type": "Home.MapObjectSkin", "_id": "b"}]},
                {"name": "C", "components": [{"type": "MeshFilter", "_model": "home/sofa-coral"},
                                             {"type": "Home.MapObjectSkin", "_id": "c"}]}]}]}]}]})";

class BrokenHome : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path real = engine::Assets::Root();
        _folder = fs::temp_directory_path() / ("nookwise-home-check-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "scenes");
        for (const auto& part : fs::directory_iterator(real)) {
            if (part.path().filename() != "scenes") {
                fs::create_directory_symlink(part.path(), _folder / part.path().filename());
            }
        }
        fs::create_symlink(real / "scenes" / "Start.json", _folder / "scenes" / "Start.json");
        std::ofstream(_folder / "scenes" / "House.json") << BrokenHouse;
        setenv("NOOKWISE_ASSETS", _folder.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("NOOKWISE_ASSETS");
        fs::remove_all(_folder);
    }

    fs::path _folder;
};

TEST_F(BrokenHome, EveryBrokenRuleOfTheHouseAndItsSettingsIsReported) {
    CheckEnvironment environment;
    ContentCheck check(environment);
    check.CheckStart();
    check.CheckScene("House");
    std::string report;
    for (const Problem& problem : check.Problems()) {
        report += problem.where + ": " + problem.what + "\n";
    }
    for (const char* expected :
         {"House/Living: needs a door obstacle, a shade and an open point", "House/Living: has no pin anchor",
          "House/Living/Sofa: the look 'c' has no collider of its own",
          "House/Living/Sofa: the look 'b' has the same models as another look",
          "House/Living/Sofa: needs one default look and exactly three others",
          "House/Living/Sofa: needs a pin anchor and a customer point", "House: needs at least two idle points",
          "House: the zoom range leaves out 1.3", "the progression step 'living/table' names no object of the house",
          "the settings name the room 'study' that the house lacks", "House: the first room must not go dark",
          "House: the first room needs a packing step with a box to pack"}) {
        EXPECT_NE(report.find(expected), std::string::npos) << expected << "\n" << report;
    }
    EXPECT_EQ(report.find("R01_OpenZone"), std::string::npos) << report;
}

} // namespace
} // namespace nookwise::check
