# Through the accessibility bus and the real X server: the value panel's band count menu, reached by
# the keyboard alone (Shift+F10, the arrow keys, Return) and by a right click; the band targets and
# pickers of each count, named by their captions in reading order; and random 3-, 5- and 6-band
# readings made by pressing the targets and swatches, against the calculation of IEC 60062 in colour_code.py.

import os
import random
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from colour_code import CAPTIONS, DIGITS, TOLERANCES, expected  # noqa: E402
from atspi_support import children, find, find_all, main_window, press, run, showing, wait_for  # noqa: E402

# The colours each picker offers, left to right.
OFFERED = {"digit": DIGITS, "ÇARPAN": DIGITS + ["GÜMÜŞ", "ALTIN", "PEMBE"],
           "TOLERANS": [name for name in DIGITS + ["GÜMÜŞ", "ALTIN"] if name in TOLERANCES],
           "SICAKLIK KATSAYISI": DIGITS[:9]}


def offered(caption):
    return OFFERED.get(caption, OFFERED["digit"])


def left(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def bands_in_view(value, count):
    """The band targets in view, left to right: the push buttons named by a caption of the count."""
    names = set(CAPTIONS[count])
    targets = [node for node in find_all(value, "push button")
               if node.name.split(":")[0] in names and node.getIndexInParent() >= 0
               and node.parent is not None and node.parent.name == value.name]
    return sorted(targets, key=left)


def program_windows(program):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                           "--name", "."], capture_output=True, text=True).stdout.split()


# A popup menu is no child of the application on the bus; a screen reader meets it through the
# focus moving to its items, and so does this check.
FOCUSED = []


def note_focus(event):
    FOCUSED.append(event.source)


def menu_items(program):
    for node in reversed(FOCUSED):
        if re.fullmatch(r"[3-6] bant", node.name or "") and node.parent is not None:
            menu = node.parent
            # The counts; the copy of the result follows them (copyresult.h).
            items = [item for item in children(menu) if re.fullmatch(r"[3-6] bant", item.name or "")]
            if menu.getRoleName() == "popup menu" and showing(menu) and len(items) == 4:
                return items
    return None


def focus_window(program):
    for window in program_windows(program):
        subprocess.run(["xdotool", "windowfocus", "--sync", window])
        break


def open_menu_by_keys(program):
    del FOCUSED[:]
    focus_window(program)
    subprocess.run(["xdotool", "key", "shift+F10"])
    return wait_for(lambda: menu_items(program), 5)


def choose_by_keys(check, program, value, current, count):
    items = open_menu_by_keys(program)
    if not check.expect(items is not None, "Shift+F10 opens the band count menu with four items"):
        return current
    names = [item.name for item in items]
    check.expect(names == ["3 bant", "4 bant", "5 bant", "6 bant"], "the menu's items: %r" % names)
    checked = [item.name for item in items if item.getState().contains(pyatspi.STATE_CHECKED)]
    check.expect(checked == ["%d bant" % current], "the current count is checked: %r" % checked)
    steps = count - current
    for _ in range(abs(steps)):
        subprocess.run(["xdotool", "key", "Down" if steps > 0 else "Up"])
    subprocess.run(["xdotool", "key", "Return"])
    shown = wait_for(lambda: len(bands_in_view(value, count)) == count and bands_in_view(value, count), 5)
    names = [band.name for band in shown or []]
    check.expect(names == CAPTIONS[count],
                 "after \"%d bant\" by the keys, the band targets read %r" % (count, names))
    return count


def labels(value):
    return [node.name for node in find_all(value, "label") if node.name]


def reading(check, value, count, rng):
    bands = bands_in_view(value, count)
    colours = []
    for caption, band in zip(CAPTIONS[count], bands):
        press(band)
        picker = wait_for(lambda: find(value, "panel", caption), 5)
        if not check.expect(picker is not None, "band %r opens its picker" % caption):
            return
        swatches = sorted(find_all(picker, "push button"), key=left)
        names = [swatch.name for swatch in swatches]
        check.expect(names == offered(caption), "picker %r offers %r" % (caption, names))
        choices = offered(caption)
        if caption == "1.BAND":
            choices = choices[1:]  # a standard marking starts with a digit above zero
        colour = rng.choice(choices)
        colours.append(colour)
        press(swatches[names.index(colour)])
        wait_for(lambda: not showing(picker), 5)
    resistance, tolerance, coefficient = expected(colours)
    shown = wait_for(lambda: resistance in labels(value) and tolerance in labels(value), 5)
    check.expect(shown, "%s reads %r %r: %r" % (" ".join(colours), resistance, tolerance, labels(value)))
    if coefficient:
        check.expect(coefficient in labels(value),
                     "%s: %r in %r" % (" ".join(colours), coefficient, labels(value)))


def check_band_counts(check, program):
    main = main_window(check, program)
    value = main and find(main, "panel", "DEGERiNi BUL")
    if not check.expect(value is not None, "the value panel is in view"):
        return
    pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")
    seed = random.randrange(1 << 30)
    print("random readings with seed %d" % seed, flush=True)
    rng = random.Random(seed)
    current = 4
    for count in [5, 3, 6]:
        current = choose_by_keys(check, program, value, current, count)
        for _ in range(3):
            reading(check, value, count, rng)

    # A right click on the body opens the menu too; its item pressed brings the four bands back.
    bands = bands_in_view(value, current)
    if not check.expect(len(bands) == current, "the %d band targets are in view" % current):
        return
    extents = bands[1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)  # right of it: the body
    del FOCUSED[:]
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width + 4),
                    str(extents.y + extents.height // 2), "click", "3"])
    time.sleep(0.5)  # the menu is shown and has the keyboard
    subprocess.run(["xdotool", "key", "Down"])  # an item takes the focus
    items = wait_for(lambda: menu_items(program), 5)
    if check.expect(items is not None, "a right click on the body opens the menu"):
        press([item for item in items if item.name == "4 bant"][0])
        four = wait_for(lambda: len(bands_in_view(value, 4)) == 4 and bands_in_view(value, 4), 5)
        names = [band.name for band in four or []]
        check.expect(names == CAPTIONS[4], "\"4 bant\" brings back the four bands: %r" % names)


run(check_band_counts)
