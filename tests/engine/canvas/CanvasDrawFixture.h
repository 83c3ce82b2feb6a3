#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpritePage.h"

namespace engine::testing {

/// A small headless screen with the render device, a black background camera and an overlay canvas at scale 1, so
/// that canvas units are screen pixels from the bottom left.
class CanvasDrawTest : public RenderTest {
public:
    static constexpr int ScreenWidth = 160;
    static constexpr int ScreenHeight = 240;

protected:
    void SetUp() override {
        Open(ScreenWidth, ScreenHeight);
        Scenes::SetActive(GetScene());
        AddCamera("Camera", {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f});
        canvasObject = &GetScene().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    /// An overlay canvas of its own, drawn at `order`.
    Canvas& AddCanvas(std::string name, int order) {
        Canvas& added = GetScene().CreateObject(std::move(name)).AddComponent<Canvas>();
        added.SetSortingOrder(order);
        return added;
    }

    /// A child rectangle of `size` whose lower-left corner is at `corner` of the parent's lower left.
    static RectTransform& AddRect(SceneObject& parent, std::string name, Vector2 corner, Vector2 size) {
        SceneObject& object = parent.CreateChild(std::move(name));
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetLayout({0, 0}, {0, 0}, corner + size * 0.5f, size);
        return rect;
    }

    static Image& AddImage(SceneObject& parent, std::string name, Vector2 corner, Vector2 size, Color color) {
        Image& image = AddRect(parent, std::move(name), corner, size).GetSceneObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    /// A sprite over all of a page filled by `paint(x, y)`.
    static std::shared_ptr<Sprite> MakeSprite(int width, int height, Vector4 border, Color32 (*paint)(int, int)) {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                bitmap.SetPixel(x, y, paint(x, y));
            }
        }
        auto page = std::make_shared<SpritePage>(std::move(bitmap));
        return std::make_shared<Sprite>("test", page, PixelRect{0, 0, width, height}, Vector2{0.5f, 0.5f}, border,
                                        Sprite::DefaultPixelsPerUnit);
    }

    static bool Near(const std::array<std::uint8_t, 4>& pixel, int r, int g, int b, int tolerance = 8) {
        return std::abs(pixel[0] - r) <= tolerance && std::abs(pixel[1] - g) <= tolerance &&
               std::abs(pixel[2] - b) <= tolerance;
    }

    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace engine::testing
