// A small X11 client for the smoke test of the real program:
//   x11_window_probe wait TITLE SECONDS   waits for a mapped top-level window named TITLE and
//                                          prints its size, exit 0; exit 1 when none shows up
//   x11_window_probe close TITLE          asks that window to close (WM_DELETE_WINDOW), as the
//                                          close button of a window manager does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool HasName(Display* display, Window window, const std::string& title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) == 0 || name == nullptr)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

// The program's frame: a viewable window with the title that takes WM_DELETE_WINDOW (Qt also
// makes a 1x1 helper window with the same name, which does not).
bool IsFrame(Display* display, Window window, const std::string& title)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return false;
    if (!HasName(display, window, title))
        return false;
    Atom* protocols = nullptr;
    int count = 0;
    bool closable = false;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (int i = 0; i < count; ++i)
            closable = closable || protocols[i] == deleteWindow;
        XFree(protocols);
    }
    return closable;
}

Window FindFrame(Display* display, Window parent, const std::string& title)
{
    Window root = 0;
    Window parentOut = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, parent, &root, &parentOut, &children, &count) == 0)
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) {
        if (IsFrame(display, children[i], title))
            found = children[i];
        else
            found = FindFrame(display, children[i], title);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

int Wait(Display* display, const std::string& title, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (Window frame = FindFrame(display, DefaultRootWindow(display), title)) {
            XWindowAttributes attributes;
            XGetWindowAttributes(display, frame, &attributes);
            std::printf("%dx%d\n", attributes.width, attributes.height);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "no window titled \"%s\" within %d s\n", title.c_str(), seconds);
    return 1;
}

int Close(Display* display, const std::string& title)
{
    const Window frame = FindFrame(display, DefaultRootWindow(display), title);
    if (frame == 0) {
        std::fprintf(stderr, "no window titled \"%s\"\n", title.c_str());
        return 1;
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = frame;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, frame, False, NoEventMask, &event);
    XFlush(display);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s wait TITLE SECONDS | close TITLE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const std::string command = argv[1];
    const std::string title = argv[2];
    int result = 2;
    if (command == "wait")
        result = Wait(display, title, argc > 3 ? std::atoi(argv[3]) : 10);
    else if (command == "close")
        result = Close(display, title);
    XCloseDisplay(display);
    return result;
}
