/*
 * Starts an Xvfb server and works the windows on it: the screen is read and the close messages are
 * sent over an Xlib connection, while clicks go through xdotool. The constructor puts the
 * display's name in the environment, where the connection, xdotool and the game all find it, so
 * programs must be started after it. Points are turned from the game's bottom-left origin to X's
 * top-left one.
 */
#include "virtual_desktop.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <unistd.h>

namespace app {

using engine::Vec2;
using engine::Vec2i;

namespace {

Vec2i FromTopLeft(Vec2 point, Vec2i size) {
    // On 540 x 960, (10.7, 0) becomes column 10, row 959. A y of 960 would give row -1, so points
    // must lie below the size.
    return {static_cast<int>(point.x), size.y - 1 - static_cast<int>(point.y)};
}

}  // namespace

Picture::Pixel Picture::At(Vec2 point) const {
    const Vec2i place = FromTopLeft(point, size);
    return rowsFromTop.at(place.y * size.x + place.x);
}

double Picture::ShareOf(const std::function<bool(Pixel)>& isMeant) const {
    return static_cast<double>(std::ranges::count_if(rowsFromTop, isMeant)) / (size.x * size.y);
}

struct VirtualDesktop::Connection {
    ~Connection() {
        if (display) XCloseDisplay(display);
    }

    // A null name means the one in DISPLAY, so a Connection may be made only after that is set.
    Display* display = XOpenDisplay(nullptr);
};

VirtualDesktop::VirtualDesktop(Vec2i size) : _size(size) {
    // The server picks a free display, and writes its number to the pipe once it is ready.
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ends[1]), "-nolisten",
                                             "tcp", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)});
    // With the parent's copy of the write end closed, the read below ends if Xvfb dies. Left open,
    // it would block for good.
    close(ends[1]);
    std::string name = ":";
    // "99" and a newline give ":99". If nothing arrives, the name stays ":" and opening the
    // display fails.
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(ends[0]);

    setenv("DISPLAY", name.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    _connection = std::make_unique<Connection>();
    if (!_connection->display) throw std::runtime_error("Xvfb did not start");
}

// Defined here, where Connection is complete, as unique_ptr needs. The connection closes before
// the server is stopped.
VirtualDesktop::~VirtualDesktop() = default;

Picture VirtualDesktop::Grab() const {
    Display* display = _connection->display;
    XImage* image =
        XGetImage(display, DefaultRootWindow(display), 0, 0, _size.x, _size.y, AllPlanes, ZPixmap);
    Picture picture{_size, {}};
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            const unsigned long rgb = XGetPixel(image, x, y);
            // Each colour has 8 bits, red highest: 0xFF8000 becomes (255, 128, 0).
            picture.rowsFromTop.emplace_back(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
        }
    }
    XDestroyImage(image);
    return picture;
}

void VirtualDesktop::Click(Vec2 point) const {
    const Vec2i place = FromTopLeft(point, _size);
    ChildProcess tool(
        {"xdotool", "mousemove", std::to_string(place.x), std::to_string(place.y), "click", "1"});
    // The wait ensures that the click has been sent, not that the game has reacted to it; callers
    // poll for that.
    if (tool.Wait() != 0) throw std::runtime_error("xdotool could not click");
}

void VirtualDesktop::CloseWindows() const {
    Display* display = _connection->display;
    Window root, parent, *windows;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &windows, &count);
    for (const Window window : std::span(windows, count)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        // This is a request, so the program can save and exit by itself, unlike when its
        // connection is cut.
        XSendEvent(display, window, False, NoEventMask, &event);
    }
    XFree(windows);
    // XSendEvent only queues the message in Xlib's buffer; without this it could stay there while
    // the test waits for the game to exit.
    XSync(display, False);
}

}  // namespace app
