/*
 * Checks the ways pixels leave the renderer: drawing into a texture and reading it back, reusing
 * temporary targets, and writing and loading PNG files. The scenes hold only a camera with a coral
 * background, so every pixel has one known colour. Files go to the system's temporary folder under
 * names with the process id, which keeps parallel runs apart.
 */
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

constexpr Color Coral{0.949f, 0.514f, 0.420f, 1.0f}; // #F2836B

class RenderTextureTest : public testing::RenderTest {};

TEST_F(RenderTextureTest, CameraDrawsIntoItsTargetAndThePixelsReadBack) {
    // One sample and two are both tried, since reading back must give the same colours from a
    // multisampled target.
    for (const int samples : {1, 2}) {
        Camera& camera = AddCamera("Photo", {0, 0, -10}, {0, 0, 0});
        camera.SetBackgroundColor(Coral);
        auto target = RenderTexture::GetTemporary(64, 32, 16, samples);
        camera.SetTargetTexture(target);
        camera.Render();
        // ReadPixels reads from the active target. It is made inactive again before its release,
        // so nothing goes on reading from a target that may be handed out anew.
        RenderTexture::SetActive(target.get());
        Texture2D photo(64, 32, TextureFormat::RGB24);
        photo.ReadPixels(0, 0, 64, 32);
        RenderTexture::SetActive(nullptr);
        RenderTexture::ReleaseTemporary(target);
        // Two opposite corners and one inner point, so a partly copied image is noticed.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 31}, std::pair{30, 12}}) {
            const auto pixel = photo.GetPixel(x, y);
            EXPECT_NEAR(pixel[0], 242, 1) << samples;
            EXPECT_NEAR(pixel[1], 131, 1) << samples;
            EXPECT_NEAR(pixel[2], 107, 1) << samples;
        }
        // Otherwise the camera would stay in the scene for the next round, tied to a target
        // already released.
        SceneObject::DestroyImmediate(camera.GetSceneObject());
    }
}

TEST_F(RenderTextureTest, TemporaryTargetsAreReusedByDescription) {
    auto first = RenderTexture::GetTemporary(32, 32, 16, 2);
    // Kept only to compare addresses; ownership is handed back on the next line.
    RenderTexture* address = first.get();
    RenderTexture::ReleaseTemporary(std::move(first));
    // Size and depth match, but the sample count does not, so the released target must not be
    // used.
    EXPECT_NE(RenderTexture::GetTemporary(32, 32, 16, 1).get(), address);
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32, 16, 2).get(), address);
}

TEST_F(RenderTextureTest, PngKeepsEveryPixelAndIsWrittenWhole) {
    Texture2D image(3, 2, TextureFormat::RGBA32);
    image.SetPixel(0, 0, {255, 0, 0, 255});
    // The last corner of an image wider than it is high, so swapped or flipped axes would show.
    // The alpha of 128 must come back unchanged.
    image.SetPixel(2, 1, {0, 0, 255, 128});
    const auto folder =
        std::filesystem::temp_directory_path() / ("nookwise-render-png-" + std::to_string(::getpid()) + "");
    // Leftovers from an earlier run with the same process id would upset the file count below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto path = folder / "photo.png";
    ASSERT_TRUE(image.SavePNG(path));
    // Nothing but the file itself is left in the folder: the temporary was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    const auto loaded = Texture2D::LoadFromFile(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->GetPixel(0, 0), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(loaded->GetPixel(2, 1), (std::array<std::uint8_t, 4>{0, 0, 255, 128}));
    // A pixel never set is transparent black and must stay so through the file.
    EXPECT_EQ(loaded->GetPixel(1, 1), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
    std::string error;
    // The folder does not exist: saving reports failure by its return value and fills in the error
    // text.
    EXPECT_FALSE(image.SavePNG(folder / "missing" / "photo.png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Texture2D(1, 1).LoadImage(std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(RenderTextureTest, CaptureFrameWritesTheScreenAsPng) {
    Camera& camera = AddCamera("Camera", {0, 0, -10}, {0, 0, 0});
    camera.SetBackgroundColor(Coral);
    const auto path =
        std::filesystem::temp_directory_path() / ("nookwise-render-shot-" + std::to_string(::getpid()) + ".png");
    // No frame has been drawn before this call, so the capture has to draw one itself.
    ASSERT_TRUE(RenderPipeline::CaptureFrame(path));
    const auto shot = Texture2D::LoadFromFile(path);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->Width(), Width);
    EXPECT_EQ(shot->Height(), Height);
    EXPECT_NEAR(shot->GetPixel(5, 5)[0], 242, 1);
}

} // namespace
} // namespace engine
