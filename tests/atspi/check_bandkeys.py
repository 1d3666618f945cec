# Through the accessibility bus and the real X server: random parts of 4, 3, 5 and 6 bands typed by
# keys alone (a digit, "a", "g", "p"; the count chosen by Shift+F10 and the arrow keys), the resistance
# and tolerance read back as a screen reader reads them, against the calculation of IEC 60062 in
# colour_code.py; the band the keys set next told by its description; "/" and a candidate;
# Backspace; a key a band cannot hold, and the line that says why; Escape.

import os
import random
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from colour_code import CAPTIONS, COEFFICIENTS, DIGITS, MULTIPLIERS, TOLERANCES, expected  # noqa: E402
from atspi_support import children, find, find_all, main_window, run, showing, wait_for  # noqa: E402

ROLES = {3: ["digit", "digit", "multiplier"],
         4: ["digit", "digit", "multiplier", "tolerance"],
         5: ["digit", "digit", "digit", "multiplier", "tolerance"],
         6: ["digit", "digit", "digit", "multiplier", "tolerance", "coefficient"]}
# The key of each colour: its digit, or the letter of the three that have none.
KEYS = dict({name: str(digit) for digit, name in enumerate(DIGITS)}, **{"ALTIN": "a", "GÜMÜŞ": "g", "PEMBE": "p"})
CURRENT = "Tuşla girilecek bant"


def offered(role, count):
    """The colours a band of `role` takes; the four-band pickers have no pink, orange or yellow
    tolerance."""
    if role == "digit":
        return DIGITS
    if role == "multiplier":
        return list(MULTIPLIERS) if count != 4 else DIGITS + ["ALTIN", "GÜMÜŞ"]
    if role == "tolerance":
        return [c for c in TOLERANCES if count != 4 or c not in ("TURUNCU", "SARI")]
    return list(COEFFICIENTS)


def left(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def bands_in_view(value, count):
    names = set(CAPTIONS[count])
    targets = [node for node in find_all(value, "push button")
               if (node.name or "").split(":")[0] in names and node.parent is not None
               and node.parent.name == value.name]
    return sorted(targets, key=left)


def labels(value):
    return [node.name for node in find_all(value, "label") if node.name]


def results(value):
    """The resistance (DEGER) and tolerance (TOLDEGER) as a screen reader reads them."""
    names = labels(value)
    resistance = [n for n in names if re.fullmatch(r"[0-9.]+   [KM]?Ohm", n)]
    tolerance = [n for n in names if n.startswith("+/- %")]
    return (resistance[0] if len(resistance) == 1 else None, tolerance[0] if len(tolerance) == 1 else None)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "30"] + list(names))


def typed(text):
    return ["slash" if c == "/" else c for c in text]


def program_windows(program):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                           "--name", "."], capture_output=True, text=True).stdout.split()


def focus_window(program):
    for window in program_windows(program):
        subprocess.run(["xdotool", "windowfocus", "--sync", window])
        break


FOCUSED = []


def note_focus(event):
    FOCUSED.append(event.source)


def menu_items():
    for node in reversed(FOCUSED):
        if re.fullmatch(r"[3-6] bant", node.name or "") and node.parent is not None:
            items = [item for item in children(node.parent) if re.fullmatch(r"[3-6] bant", item.name or "")]
            if node.parent.getRoleName() == "popup menu" and showing(node.parent) and len(items) == 4:
                return items
    return None


def choose_count(check, program, value, current, count):
    del FOCUSED[:]
    focus_window(program)
    keys("shift+F10")
    if not check.expect(wait_for(menu_items, 5), "Shift+F10 opens the band count menu"):
        return current
    steps = count - current
    keys(*(["Down" if steps > 0 else "Up"] * abs(steps) + ["Return"]))
    shown = wait_for(lambda: len(bands_in_view(value, count)) == count, 5)
    check.expect(shown, "after \"%d bant\" the %d band targets are in view" % (count, count))
    return count


def current_band(value, count):
    marked = [band.name.split(":")[0] for band in bands_in_view(value, count) if band.description == CURRENT]
    return marked[0] if len(marked) == 1 else None


def part(check, value, count, rng):
    colours = []
    for k, role in enumerate(ROLES[count]):
        choices = offered(role, count)
        if k == 0:
            choices = choices[1:]  # a standard marking starts with a digit above zero
        colours.append(rng.choice(choices))
    keys(*[KEYS[c] for c in colours])
    resistance, tolerance, coefficient = expected(colours)
    shown = wait_for(lambda: results(value) == (resistance, tolerance), 5)
    check.expect(shown, "%d bands typed as %s (%s) read %r %r: %r" % (
        count, "".join(KEYS[c] for c in colours), " ".join(colours), resistance, tolerance, results(value)))
    if coefficient:
        check.expect(wait_for(lambda: coefficient in labels(value), 5),
                     "%s: %r in %r" % (" ".join(colours), coefficient, labels(value)))


def check_band_keys(check, program):
    main = main_window(check, program)
    value = main and find(main, "panel", "DEGERiNi BUL")
    if not check.expect(value is not None, "the value panel is in view"):
        return
    pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")
    seed = random.randrange(1 << 30)
    print("random parts with seed %d" % seed, flush=True)
    rng = random.Random(seed)
    focus_window(program)

    # The band the keys set next, told to a screen reader; "/" and a candidate.
    keys("4")
    check.expect(wait_for(lambda: current_band(value, 4) == "2.BAND", 5),
                 "after \"4\" the next band is 2.BAND: %r" % current_band(value, 4))
    keys(*typed("7/8"))
    named = wait_for(lambda: any(b.name == "2.BAND: MOR ya da GRİ" for b in bands_in_view(value, 4)), 5)
    check.expect(named, "\"7/8\": %r" % [b.name for b in bands_in_view(value, 4)])
    # A key the band cannot hold, and why.
    keys("p")
    why = "ÇARPAN: PEMBE 4 bantta yok; 5 ya da 6 bantta seçilir."
    check.expect(wait_for(lambda: why in labels(value), 5), "\"p\" on the four-band multiplier: %r" % labels(value))
    keys("2", "1", "BackSpace")
    check.expect(wait_for(lambda: current_band(value, 4) == "TOLERANS", 5),
                 "Backspace steps back to TOLERANS: %r" % current_band(value, 4))
    keys("Escape")
    check.expect(wait_for(lambda: results(value) == (None, None) and current_band(value, 4) == "1.BAND", 5),
                 "Escape clears the panel: %r, %r" % (results(value), current_band(value, 4)))

    current = 4
    for count in [4, 3, 5, 6]:
        if count != current:
            current = choose_count(check, program, value, current, count)
            focus_window(program)
        for _ in range(4):
            part(check, value, count, rng)


run(check_band_keys)
