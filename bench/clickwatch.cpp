// The waits benchmark's stopwatch: clicks at a point of a window on the X server of $DISPLAY, as the
// X server's test extension lets a user's mouse do, and reports how long it took from the click until
// the program's answer showed, as the display server saw it (a damage report on the root window covers
// every window drawn).
//
//   clickwatch WINDOW X Y window              until the first picture inside a top-level window mapped
//                                             after the click; prints "MILLISECONDS NEW_WINDOW"
//   clickwatch WINDOW X Y area AX AY AW AH    until the first picture over the area AX,AY AWxAH of WINDOW
//   clickwatch WINDOW X Y gone                until WINDOW is unmapped or destroyed
//
// A last word "right" clicks the right button instead of the left (a menu opened at the point); a last
// word "key=KEYSYM" (a number, 0x34 for "4") presses and releases that key instead of a button, with
// the pointer at the point, as a user types.
// Points and areas are in WINDOW's pixels. The pointer is moved to the point first and left to settle,
// so that what the program draws as the pointer enters is not timed; the clock starts as the button
// goes down, and the button comes up at once after, as in a quick click. An answer not seen within
// 60 seconds fails the run.

#include "xwatch.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int TimeoutMs = 60000;
constexpr int SettleMs = 150;

using bench::nowMs;
using bench::overlaps;
using bench::Rect;

[[noreturn]] void fail(const char* message) {
    std::fprintf(stderr, "clickwatch: %s\n", message);
    std::exit(2);
}

int number(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0')
        fail("a number was expected");
    return int(value);
}

void fakeInput(xcb_connection_t* x, xcb_window_t root, uint8_t type, uint8_t detail, int16_t rootX = 0,
               int16_t rootY = 0) {
    xcb_test_fake_input(x, type, detail, XCB_CURRENT_TIME, root, rootX, rootY, 0);
}

// The key code that gives `keysym` on the X server's keyboard, without a modifier; 0 where none does.
uint8_t keyCodeOf(xcb_connection_t* c, uint32_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    xcb_get_keyboard_mapping_reply_t* map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, first, uint8_t(count)), nullptr);
    if (map == nullptr)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
    uint8_t found = 0;
    for (int k = 0; k < count && found == 0; ++k)
        if (map->keysyms_per_keycode > 0 && syms[k * map->keysyms_per_keycode] == keysym)
            found = uint8_t(first + k);
    free(map);
    return found;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool right = argc >= 6 && std::strcmp(argv[argc - 1], "right") == 0;
    if (right)
        --argc;
    const uint8_t button = right ? 3 : 1;
    uint32_t keysym = 0;
    if (argc >= 6 && std::strncmp(argv[argc - 1], "key=", 4) == 0) {
        keysym = uint32_t(number(argv[argc - 1] + 4));
        --argc;
    }
    const std::string mode = argc >= 5 ? argv[4] : "";
    if (!(mode == "window" && argc == 5) && !(mode == "gone" && argc == 5) && !(mode == "area" && argc == 9))
        fail("usage: clickwatch WINDOW X Y (window | gone | area AX AY AW AH)");
    const auto window = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
    const int x = number(argv[2]), y = number(argv[3]);

    xcb_window_t root = 0;
    uint8_t damageNotify = 0;
    const char* error = nullptr;
    xcb_connection_t* c = bench::watchScreen(root, damageNotify, error);
    if (c == nullptr)
        fail(error);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(c, &xcb_test_id);
    if (test == nullptr || !test->present)
        fail("the X server has no XTEST extension");
    xcb_translate_coordinates_reply_t* corner =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root, 0, 0), nullptr);
    if (corner == nullptr)
        fail("no such window");
    const int left = corner->dst_x, top = corner->dst_y;
    free(corner);

    const uint8_t keyCode = keysym != 0 ? keyCodeOf(c, keysym) : 0;
    if (keysym != 0 && keyCode == 0)
        fail("no key gives that keysym");

    fakeInput(c, root, XCB_MOTION_NOTIFY, 0, int16_t(left + x), int16_t(top + y));
    xcb_flush(c);

    Rect watched;
    if (mode == "area")
        watched = Rect{left + number(argv[5]), top + number(argv[6]), number(argv[7]), number(argv[8]), true};
    std::map<xcb_window_t, Rect> mappedAfter; // top-level windows mapped since the click, by id
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};

    // Until the pointer has settled, what comes is left unread; then the click, and the watch.
    double start = nowMs() + SettleMs;
    bool clicked = false;
    double answered = -1;
    xcb_window_t answer = 0;
    while (answered < 0) {
        if (!clicked && nowMs() >= start) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(c))
                free(event);
            start = nowMs();
            if (keyCode != 0) {
                fakeInput(c, root, XCB_KEY_PRESS, keyCode);
                fakeInput(c, root, XCB_KEY_RELEASE, keyCode);
            } else {
                fakeInput(c, root, XCB_BUTTON_PRESS, button);
                fakeInput(c, root, XCB_BUTTON_RELEASE, button);
            }
            xcb_flush(c);
            clicked = true;
        }
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (event == nullptr) {
            if (xcb_connection_has_error(c))
                fail("the display connection broke");
            const int wait = clicked ? int(start + TimeoutMs - nowMs()) : int(start - nowMs()) + 1;
            if (poll(&fd, 1, wait > 0 ? wait : 0) <= 0 && clicked && nowMs() > start + TimeoutMs)
                fail("no answer in time");
            continue;
        }
        if (!clicked) {
            free(event);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY && mode == "window") {
            const auto* e = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, e->window), nullptr);
            if (g != nullptr)
                mappedAfter[e->window] = Rect{g->x, g->y, g->width, g->height, true};
            free(g);
        } else if ((type == XCB_UNMAP_NOTIFY || type == XCB_DESTROY_NOTIFY) && mode == "gone") {
            // Both events carry the window in the same place.
            if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window)
                answered = nowMs();
        } else if (type == damageNotify) {
            const auto* e = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (mode == "area" && overlaps(watched, e->area))
                answered = nowMs();
            for (const auto& [id, r] : mappedAfter)
                if (overlaps(r, e->area)) {
                    answered = nowMs();
                    answer = id;
                }
        }
        free(event);
    }
    xcb_disconnect(c);
    if (mode == "window")
        std::printf("%.3f %u\n", answered - start, answer);
    else
        std::printf("%.3f\n", answered - start);
    return 0;
}
