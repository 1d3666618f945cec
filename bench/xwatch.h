// What the two stopwatches (paintwatch, clickwatch) share: a clock, window rectangles, and the
// connection that watches every window's pictures through a damage report on the root window.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <time.h>

#include <cstdlib>

namespace bench {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool mapped = false;
};

inline double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline bool overlaps(const Rect& a, const xcb_rectangle_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.w && a.y < b.y + b.height && b.y < a.y + a.h;
}

// A connection to $DISPLAY that is told of the root window's children coming, going and moving, and
// of every picture drawn on the screen; `damageNotify` is the type of the picture events. Returns a
// reason in `error` and nullptr where the display cannot be opened or has no DAMAGE extension.
inline xcb_connection_t* watchScreen(xcb_window_t& root, uint8_t& damageNotify, const char*& error) {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        error = "cannot open the display";
        return nullptr;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present) {
        error = "the X server has no DAMAGE extension";
        return nullptr;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t structure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &structure);
    xcb_damage_create(x, xcb_generate_id(x), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    return x;
}

} // namespace bench
