// The content check over the game's own content, and over small broken copies that show each rule can fail.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "tools/check/ContentCheck.h"

namespace nookwise::check {
namespace {

namespace fs = std::filesystem;

// Puts each problem on its own line as "where: what", so a test can search the whole report and
// print it on failure.
std::string Describe(const std::vector<Problem>& problems) {
    std::string text;
    for (const Problem& problem : problems) {
        text += problem.where + ": " + problem.what + "\n";
    }
    return text;
}

// This runs over the real assets, so an edit to the content can make it fail with no change in
// code; the failure message lists every problem found.
TEST(ContentCheck, TheGamesContentKeepsEveryRule) {
    CheckEnvironment environment;
    ContentCheck check(environment);
    const std::vector<Problem> problems = check.Run();
    EXPECT_TRUE(problems.empty()) << Describe(problems);
}

/// A copy of the real assets folder whose texts and one scene a test may spoil; NOOKWISE_ASSETS points at it.
class BrokenContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The real root has to be read before NOOKWISE_ASSETS is pointed at the copy further down.
        const fs::path real = engine::Assets::Root();
        // The process id keeps test processes running side by side apart. Tests in one process
        // share the name, so leftovers are removed first.
        _folder = fs::temp_directory_path() / ("nookwise-check-" + std::to_string(getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        // These folders are linked, not copied, so a test must not write into them: the write
        // would reach the real assets.
        for (const char* part : {"models", "materials", "shaders", "sprites", "resources", "templates", "input",
                                 "animations", "animators", "sounds"}) {
            if (fs::exists(real / part)) {
                fs::create_directory_symlink(real / part, _folder / part);
            }
        }
        fs::create_directories(_folder / "texts");
        fs::create_directories(_folder / "scenes");
        // The table is a true copy because tests append rows to it.
        fs::copy_file(real / "texts" / "texts.csv", _folder / "texts" / "texts.csv");
        // Scenes are linked one by one into a real folder, which lets a test add files beside
        // them. A test scene needs a new name, since writing to an existing one would follow its
        // link to the real file.
        for (const auto& scene : fs::directory_iterator(real / "scenes")) {
            fs::create_symlink(scene.path(), _folder / "scenes" / scene.path().filename());
        }
        setenv("NOOKWISE_ASSETS", _folder.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("NOOKWISE_ASSETS");
        // Removing the folder deletes the links themselves, not the assets they point to.
        fs::remove_all(_folder);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a check reads it. An existing file is overwritten.
        std::ofstream(_folder / relative) << text;
    }

    fs::path _folder;
};

TEST_F(BrokenContent, TextKeysWithoutEnglishAreReportedFromTheTableAndFromContent) {
    {
        // The first row has English text and must not be reported; the second leaves the English
        // column empty.
        std::ofstream(_folder / "texts" / "texts.csv", std::ios::app) << "hello,Hello,Привет,,,,,,,,,,\n"
                                                                         "only_russian,,Только,,,,,,,,,,\n";
    }
    // One label uses a key the table has, the other a key it lacks.
    Write("scenes/Texts.json", R"({"objects": [{"name": "Label", "components": [
        {"type": "RectTransform"}, {"type": "Text"}, {"type": "LocalizedTextModule", "_key": "hello"},
        {"type": "LocalizedTextModule", "_key": "nowhere"}]}]})");
    CheckEnvironment environment;
    ContentCheck check(environment);
    check.CheckTexts();
    const std::string report = Describe(check.Problems());
    EXPECT_NE(report.find("\"only_russian\" has no English text"), std::string::npos) << report;
    EXPECT_NE(report.find("scenes/Texts.json: names the text key \"nowhere\""), std::string::npos) << report;
    EXPECT_EQ(report.find("\"hello\""), std::string::npos) << report;
    // The exact count also relies on the real table and scenes adding no text problems of their
    // own.
    EXPECT_EQ(check.Problems().size(), 2U) << report;
}

TEST_F(BrokenContent, ASceneThatFailsToLoadOrRepeatsAPathIsReported) {
    Write("scenes/Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})");
    // Two children called Book under Room both get the path Room/Book, hence the count of 2 in the
    // report.
    Write("scenes/Twins.json", R"({"objects": [{"name": "Room", "children": [{"name": "Book"}, {"name": "Book"}]}]})");
    CheckEnvironment environment;
    ContentCheck check(environment);
    check.CheckStart();
    check.CheckScene("Broken");
    check.CheckScene("Twins");
    const std::string report = Describe(check.Problems());
    EXPECT_NE(report.find("scenes/Broken.json: does not load"), std::string::npos) << report;
    EXPECT_NE(report.find("scenes/Twins.json: Room/Book: 2 objects share this path"), std::string::npos) << report;
}

TEST_F(BrokenContent, EveryEnabledLanguageNeedsEveryTextWithItsPlaceholders) {
    {
        // Columns: key, en, ru, de, fr, es, it, pt, ja, zh, ko, ar, hi; fr is not enabled.
        std::ofstream(_folder / "texts" / "texts.csv", std::ios::app)
            << "no_german,Hello,Привет,,,,,,こんにちは,,,مرحبا,\n"
               "lost_number,Room {0},Комната {0},Zimmer {0},,,,,部屋,,,الغرفة {0},\n";
    }
    CheckEnvironment environment;
    ContentCheck check(environment);
    // The first row lacks German. The second has {0} in its English, Russian, German and Arabic
    // texts but not in the Japanese one. Other columns are empty in both rows, and the total of 2
    // shows that those gaps are not reported.
    check.CheckTranslations();
    const std::string report = Describe(check.Problems());
    EXPECT_NE(report.find("\"no_german\" has no text in the enabled language de"), std::string::npos) << report;
    EXPECT_NE(report.find("the ja text of \"lost_number\" has other placeholders"), std::string::npos) << report;
    EXPECT_EQ(check.Problems().size(), 2U) << report;
}

TEST_F(BrokenContent, ATextThatRunsOutOfItsBoxInOneLanguageIsReportedForThatLanguage) {
    {
        // The German word has 34 letters and no space to break at. In a box 300 wide that leaves
        // under 9 units a letter at font size 40, while the second row's words are short in every
        // language given.
        std::ofstream(_folder / "texts" / "texts.csv", std::ios::app)
            << "fit_long,Ship,Корабль,Donaudampfschifffahrtsgesellschaft,,,,,船,,,سفينة,\n"
               "fit_short,Go,Иди,Los,,,,,行く,,,اذهب,\n";
    }
    Write("scenes/Fit.json", R"({"objects": [
        {"name": "Long", "components": [{"type": "RectTransform", "_sizeDelta": [300, 80]},
            {"type": "Text", "_fontSize": 40}, {"type": "LocalizedTextModule", "_key": "fit_long"}]},
        {"name": "Short", "components": [{"type": "RectTransform", "_sizeDelta": [300, 80]},
            {"type": "Text", "_fontSize": 40}, {"type": "LocalizedTextModule", "_key": "fit_short"}]}]})");
    CheckEnvironment environment;
    ContentCheck check(environment);
    const engine::Scene& scene = engine::Scenes::LoadAdditive("Fit");
    // The scene gets two frames between loading and measuring.
    environment.RunFrames(2);
    check.CheckTextFit(scene, "scenes/Fit.json");
    const std::string report = Describe(check.Problems());
    // The expected text stops after "is ", so the rest of the message is not pinned.
    EXPECT_NE(report.find("scenes/Fit.json: Long: the de text of \"fit_long\" is "), std::string::npos) << report;
    // A single problem means that the other languages of the long key, and the whole short key,
    // passed in the same size of box.
    EXPECT_EQ(check.Problems().size(), 1U) << report;
}

} // namespace
} // namespace nookwise::check
