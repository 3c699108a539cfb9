// Measures a program's window on an X display (a measuring tool, run by measure_window.sh):
//   window_probe start RRGGBB X Y -- COMMAND...
//       starts COMMAND and prints the milliseconds until the screen pixel (X, Y) shows the
//       colour, and every other colour it showed before (a blank first frame shows there);
//   window_probe keys TITLE COUNT KEYSYM...
//       presses the keys one after the other, COUNT in all, in the window titled TITLE, and
//       prints the median, 90th percentile and largest time from a key press to the first
//       change of the window's pixels (X damage), in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

unsigned long pixel_at(Display* d, int x, int y) {
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

int start(Display* d, unsigned long colour, int x, int y, char** command) {
    const unsigned long before = pixel_at(d, x, y);
    const auto t0 = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    std::vector<unsigned long> seen;
    double at = -1;
    while (ms_since(t0) < 10000) {
        const unsigned long p = pixel_at(d, x, y);
        if (p == colour) {
            at = ms_since(t0);
            break;
        }
        if (p != before && std::find(seen.begin(), seen.end(), p) == seen.end()) seen.push_back(p);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (at < 0) {
        std::printf("the colour never showed\n");
        return 1;
    }
    std::printf("%.1f ms", at);
    for (unsigned long p : seen) std::printf(", before it %06lX", p);
    std::printf("\n");
    return 0;
}

Window find_window(Display* d, Window w, const char* title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        const bool match = std::strcmp(name, title) == 0;
        XFree(name);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) found = find_window(d, children[i], title);
    if (children) XFree(children);
    return found;
}

int keys(Display* d, const char* title, int count, int nkeys, char** names) {
    const Window w = find_window(d, DefaultRootWindow(d), title);
    if (!w) {
        std::printf("no window titled %s\n", title);
        return 1;
    }
    int event_base = 0, error_base = 0;
    if (!XDamageQueryExtension(d, &event_base, &error_base)) return 1;
    const Damage damage = XDamageCreate(d, w, XDamageReportNonEmpty);
    XSync(d, False);
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        XDamageSubtract(d, damage, None, None);
        XSync(d, False);
        while (XPending(d)) {  // earlier damage is not this key's
            XEvent e;
            XNextEvent(d, &e);
        }
        const KeyCode code = XKeysymToKeycode(d, XStringToKeysym(names[i % nkeys]));
        const auto t0 = Clock::now();
        XTestFakeKeyEvent(d, code, True, 0);
        XTestFakeKeyEvent(d, code, False, 0);
        XFlush(d);
        bool damaged = false;
        while (!damaged && ms_since(t0) < 2000) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == event_base + XDamageNotify) damaged = true;
            }
            if (!damaged) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (damaged) times.push_back(ms_since(t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    if (times.empty()) {
        std::printf("no key changed the window\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))]; };
    std::printf("%zu keys: median %.1f ms, p90 %.1f ms, max %.1f ms\n", times.size(), at(0.5), at(0.9), times.back());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    if (argc >= 7 && std::strcmp(argv[1], "start") == 0 && std::strcmp(argv[5], "--") == 0)
        return start(d, std::strtoul(argv[2], nullptr, 16), std::atoi(argv[3]), std::atoi(argv[4]), argv + 6);
    if (argc >= 5 && std::strcmp(argv[1], "keys") == 0) return keys(d, argv[2], std::atoi(argv[3]), argc - 4, argv + 4);
    std::fprintf(stderr, "usage: window_probe start RRGGBB X Y -- COMMAND... | keys TITLE COUNT KEYSYM...\n");
    return 2;
}
