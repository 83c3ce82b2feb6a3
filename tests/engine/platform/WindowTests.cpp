/*
 * Opens headless windows and checks them from three sides: the size that the window and Screen
 * report, pixels drawn with GL functions fetched through the window, and the strings and shader
 * level from DeviceInfo. Creating the window is what sets Screen's size, so the window has to come
 * first in each test.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// The few GL entry points the test needs, called through the window's loader as the renderer does.
constexpr unsigned GlColorBufferBit = 0x4000;
constexpr unsigned GlRgba = 0x1908;
constexpr unsigned GlUnsignedByte = 0x1401;
using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
using Finish = void (*)();

TEST(Window, HeadlessWindowHasAnEsContextThatDraws) {
    auto window = Window::Create({.width = 64, .height = 96, .headless = true});
    ASSERT_TRUE(window->IsHeadless());
    EXPECT_EQ(window->DrawableWidth(), 64);
    EXPECT_EQ(window->DrawableHeight(), 96);
    EXPECT_EQ(Screen::Width(), 64);
    EXPECT_EQ(Screen::Height(), 96);
    EXPECT_TRUE(window->MakeCurrent());

    const auto clearColor = reinterpret_cast<ClearColor>(window->GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(window->GetProcAddress("glClear"));
    const auto readPixels = reinterpret_cast<ReadPixels>(window->GetProcAddress("glReadPixels"));
    const auto finish = reinterpret_cast<Finish>(window->GetProcAddress("glFinish"));
    // A null pointer here would crash at the call below, so the test stops instead.
    ASSERT_TRUE(clearColor && clear && readPixels && finish);
    clearColor(1.0f, 0.0f, 0.0f, 1.0f);
    clear(GlColorBufferBit);
    // glFinish returns once the clear is complete. The pixel is read before Swap(), after which
    // the back buffer's contents may be undefined.
    finish();
    std::uint8_t pixel[4] = {};
    readPixels(10, 20, 1, 1, GlRgba, GlUnsignedByte, pixel);
    // Full red, 1.0, reads back as 255 in an unsigned byte. Alpha is read too but not checked.
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
    window->Swap();

    // Searches within the string, since drivers put their own text around the version.
    EXPECT_NE(DeviceInfo::GraphicsDeviceVersion().find("OpenGL ES 3"), std::string::npos)
        << DeviceInfo::GraphicsDeviceVersion();
    EXPECT_GE(DeviceInfo::GraphicsShaderLevel(), 35);
    EXPECT_FALSE(DeviceInfo::GraphicsDeviceName().empty());
}

TEST(Window, DefaultWindowIsPortrait540By960) {
    // Width and height are left out, so the window falls back to its defaults, which must agree
    // with Screen's.
    auto window = Window::Create({.headless = true, .multisample = true, .vsync = false});
    EXPECT_EQ(window->DrawableWidth(), Screen::DefaultWidth);
    EXPECT_EQ(window->DrawableHeight(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
}

} // namespace
} // namespace engine
