#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace nookwise::testing {

/// A window's place on its X screen, in pixels from the screen's top left.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The real X pointer of one display, moved and clicked through the XTEST extension as a hand on a mouse would, and a
/// look at the pixels the display shows. Coordinates are the screen's, from its top left. One thread only.
class XTestPointer {
public:
    /// Connects to `display` (such as ":7"); null when it can't be reached or has no XTEST extension.
    static std::unique_ptr<XTestPointer> Open(const std::string& display);
    ~XTestPointer();

    XTestPointer(const XTestPointer&) = delete;
    XTestPointer& operator=(const XTestPointer&) = delete;

    /// A mapped top-level window of exactly `width` x `height` pixels; none while there is no such window.
    std::optional<WindowRect> FindWindow(int width, int height);

    /// Moves the pointer to `x`, `y` and waits until the server has handled it.
    void MoveTo(int x, int y);
    /// Presses or releases the left button where the pointer is.
    void SetButton(bool pressed);

    /// The colour shown at `x`, `y` as 0xRRGGBB; none when it can't be read.
    std::optional<std::uint32_t> PixelAt(int x, int y);

private:
    struct Connection;
    explicit XTestPointer(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _connection;
};

} // namespace nookwise::testing
