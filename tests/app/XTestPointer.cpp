/*
 * Drives the pointer of an X display through XTEST and reads windows and pixels back from its root
 * window. Open makes the one connection, which the other methods share and the destructor closes.
 * Moves and button changes wait for the server, so a pixel read that follows sees a display that
 * has already received them.
 */
#include "tests/app/XTestPointer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace nookwise::testing {

// Defined here so that the header needs no Xlib includes.
struct XTestPointer::Connection {
    ::Display* display = nullptr;
    ::Window root = 0;
};

namespace {

constexpr unsigned int LeftButton = 1;

} // namespace

std::unique_ptr<XTestPointer> XTestPointer::Open(const std::string& display) {
    ::Display* connection = ::XOpenDisplay(display.c_str());
    if (connection == nullptr) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // No XTestPointer owns the connection yet, so this path closes it by hand.
    if (!::XTestQueryExtension(connection, &eventBase, &errorBase, &major, &minor)) {
        ::XCloseDisplay(connection);
        return nullptr;
    }
    auto state = std::make_unique<Connection>();
    state->display = connection;
    state->root = DefaultRootWindow(connection);
    return std::unique_ptr<XTestPointer>(new XTestPointer(std::move(state)));
}

XTestPointer::XTestPointer(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

XTestPointer::~XTestPointer() {
    ::XCloseDisplay(_connection->display);
}

std::optional<WindowRect> XTestPointer::FindWindow(int width, int height) {
    ::Window rootReturn = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    // Lists only the root's direct children, so the x and y read below are already screen
    // coordinates.
    if (::XQueryTree(_connection->display, _connection->root, &rootReturn, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<WindowRect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        ::XWindowAttributes attributes{};
        if (::XGetWindowAttributes(_connection->display, children[i], &attributes) != 0 &&
            attributes.map_state == IsViewable && attributes.width == width && attributes.height == height) {
            found = WindowRect{attributes.x, attributes.y, attributes.width, attributes.height};
        }
    }
    // Xlib allocates the list, which stays null when the root has no children.
    if (children != nullptr) {
        ::XFree(children);
    }
    return found;
}

void XTestPointer::MoveTo(int x, int y) {
    ::XTestFakeMotionEvent(_connection->display, DefaultScreen(_connection->display), x, y, CurrentTime);
    ::XSync(_connection->display, False);
}

void XTestPointer::SetButton(bool pressed) {
    ::XTestFakeButtonEvent(_connection->display, LeftButton, pressed ? True : False, CurrentTime);
    ::XSync(_connection->display, False);
}

std::optional<std::uint32_t> XTestPointer::PixelAt(int x, int y) {
    ::XImage* image = ::XGetImage(_connection->display, _connection->root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return std::nullopt;
    }
    // Keeps the low 24 bits: 0xFF102030 becomes 0x102030, so padding bits can't make equal colours
    // differ.
    const auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFFu);
    XDestroyImage(image);
    return pixel;
}

} // namespace nookwise::testing
