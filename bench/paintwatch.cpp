// The start-up benchmark's stopwatch: starts a program on the X server of $DISPLAY and reports how
// long it took from its start until the first picture appeared inside its mapped top-level window,
// as the display server saw it (a damage report on the root window covers every window drawn),
// and the program's peak resident memory once it has ended.
//
//   paintwatch PROGRAM [ARGUMENT...]   prints "MILLISECONDS PEAK_KIB" on one line
//
// The program must end by itself after its first paint; one that has not painted or ended within
// 30 seconds is killed and the run fails.

#include "xwatch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

extern char** environ;

namespace {

constexpr int TimeoutMs = 30000;

using bench::nowMs;
using bench::overlaps;
using bench::Rect;

[[noreturn]] void fail(const char* message, pid_t child = 0) {
    std::fprintf(stderr, "paintwatch: %s\n", message);
    if (child > 0)
        kill(child, SIGKILL);
    std::exit(2);
}

// Keeps the geometry of the root window's children up to date from the server's structure events and
// tells whether a damaged area lies inside a mapped one of them.
class TopLevels {
public:
    // Returns true for damage inside a mapped top-level window.
    bool handle(const xcb_generic_event_t* event, uint8_t damageNotify) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_create_notify_event_t*>(event);
            windows_[e->window] = Rect{e->x, e->y, e->width, e->height, false};
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_configure_notify_event_t*>(event);
            Rect& r = windows_[e->window];
            r.x = e->x, r.y = e->y, r.w = e->width, r.h = e->height;
        } else if (type == XCB_MAP_NOTIFY) {
            windows_[reinterpret_cast<const xcb_map_notify_event_t*>(event)->window].mapped = true;
        } else if (type == XCB_UNMAP_NOTIFY) {
            windows_[reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window].mapped = false;
        } else if (type == damageNotify) {
            const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            for (const auto& [id, r] : windows_)
                if (r.mapped && overlaps(r, e->area))
                    return true;
        }
        return false;
    }

private:
    std::map<xcb_window_t, Rect> windows_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2)
        fail("usage: paintwatch PROGRAM [ARGUMENT...]");
    xcb_window_t root = 0;
    uint8_t damageNotify = 0;
    const char* error = nullptr;
    xcb_connection_t* x = bench::watchScreen(root, damageNotify, error);
    if (x == nullptr)
        fail(error);
    // A round trip, so that the server watches before the program starts.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const double start = nowMs();
    if (posix_spawn(&child, argv[1], &actions, nullptr, argv + 1, environ) != 0)
        fail("cannot start the program");

    TopLevels windows;
    double painted = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (painted < 0) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (event == nullptr) {
            if (xcb_connection_has_error(x))
                fail("the display connection broke", child);
            if (poll(&fd, 1, static_cast<int>(start + TimeoutMs - nowMs())) <= 0)
                fail("no paint in time", child);
            continue;
        }
        if (windows.handle(event, damageNotify))
            painted = nowMs();
        free(event);
    }
    xcb_disconnect(x);

    int status = 0;
    rusage usage{};
    for (int waited = 0; wait4(child, &status, WNOHANG, &usage) == 0; waited += 10) {
        if (waited > TimeoutMs)
            fail("the program did not end after its first paint", child);
        usleep(10000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the program failed");
    std::printf("%.3f %ld\n", painted - start, usage.ru_maxrss);
    return 0;
}
