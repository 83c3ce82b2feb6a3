/*
 * Saves a level's photo through GalleryUtils into a data folder on disk and loads it again, then
 * tries the inputs that must give no photo. The fixture opens a DataFolder inside a temporary
 * folder, and the tests pass it to the static helpers and look at the files beneath it directly. A
 * photo that cannot be had shows as an empty result, not as an exception.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "game/records/gallery/GalleryUtils.h"
#include "tests/engine/platform/TemporaryFolder.h"

namespace stowly::gallery {
namespace {

class GalleryUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto opened = engine::DataFolder::Open(_temp.Path() / "data");
        ASSERT_NE(opened.folder, nullptr) << opened.error;
        _folder = std::move(opened.folder);
    }

    // Declared before _folder, so it is destroyed after it and the opened data folder does not
    // outlive its directory.
    engine::testing::TemporaryFolder _temp;
    std::unique_ptr<engine::DataFolder> _folder;
};

TEST_F(GalleryUtilsTest, PhotoIsWrittenUnderLevelsAndReadBack) {
    engine::Bitmap photo(4, 2);
    // One coloured pixel off the centre tells orientation: flipped vertically it would be at (1,
    // 0), mirrored at (2, 1).
    photo.SetPixel(1, 1, engine::Color32(200, 100, 50, 255));
    GalleryUtils::SaveLevelScreenshot(*_folder, "bakery", &photo);

    const auto path = GalleryUtils::GetLevelScreenshotPath(*_folder, "bakery");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, _folder->Path() / "levels" / "bakery.png");
    const auto read = GalleryUtils::LoadLevelScreenshot(*_folder, "bakery");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Width(), 4);
    EXPECT_EQ(read->GetPixel(1, 1), engine::Color32(200, 100, 50, 255));
    // Exactly one entry means that saving leaves no second file beside the picture.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder->Path() / "levels"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(GalleryUtilsTest, LevelIdsThatAreNoPlainNameHaveNoPhoto) {
    engine::Bitmap photo(2, 2);
    for (const char* id : {"../escape", "a/b", "..", ""}) {
        EXPECT_FALSE(GalleryUtils::GetLevelScreenshotPath(*_folder, id)) << id;
        GalleryUtils::SaveLevelScreenshot(*_folder, id, &photo);
        EXPECT_FALSE(GalleryUtils::LoadLevelScreenshot(*_folder, id)) << id;
    }
    EXPECT_FALSE(std::filesystem::exists(_temp.Path() / "escape.png"));
    // Taken as a path, "a/b" would have needed this folder.
    EXPECT_FALSE(std::filesystem::exists(_folder->Path() / "levels" / "a"));
}

TEST_F(GalleryUtilsTest, MissingOrDamagedPhotoReadsAsNone) {
    EXPECT_FALSE(GalleryUtils::LoadLevelScreenshot(*_folder, "kitchen"));
    GalleryUtils::SaveLevelScreenshot(*_folder, "kitchen", nullptr);
    EXPECT_FALSE(std::filesystem::exists(_folder->Path() / "levels" / "kitchen.png"));

    ASSERT_TRUE(GalleryUtils::EnshurePathExists(*GalleryUtils::GetLevelScreenshotPath(*_folder, "kitchen")));
    // An output stream creates no folders, so levels has to exist before this write.
    std::ofstream(_folder->Path() / "levels" / "kitchen.png") << "not a picture";
    EXPECT_FALSE(GalleryUtils::LoadLevelScreenshot(*_folder, "kitchen"));
}

} // namespace
} // namespace stowly::gallery
