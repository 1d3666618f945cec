# Through the accessibility bus and the real X server: the colour panel's markings. Each count and a
# tolerance (and for six bands a temperature coefficient) chosen from the panel's menu by the keys
# alone, once by a right click; the bands of random values, entered with Return, named as a screen
# reader hears them against an IEC 60062 encoding written here; a value the count cannot write and
# its line; Up and Down in the entry stepping through E24 and E96.

import os
import random
import subprocess
import sys
import time
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from atspi_support import children, find, find_all, main_window, open_panel, press, run, showing, wait_for  # noqa: E402,E501

# IEC 60062 as the markings write it: digits black to white, multipliers pink 10^-3 to white 10^9,
# the tolerances each count offers and the nine coefficients, with their colours.
DIGITS = ["SİYAH", "KAHVERENGİ", "KIRMIZI", "TURUNCU", "SARI", "YEŞİL", "MAVİ", "MOR", "GRİ", "BEYAZ"]
MULTIPLIERS = dict(enumerate(DIGITS)) | {-1: "ALTIN", -2: "GÜMÜŞ", -3: "PEMBE"}
TOLERANCES = {4: {"10": "GÜMÜŞ", "5": "ALTIN", "2": "KIRMIZI", "1": "KAHVERENGİ"},
              5: {"2": "KIRMIZI", "1": "KAHVERENGİ", "0.5": "YEŞİL", "0.25": "MAVİ", "0.1": "MOR", "0.05": "GRİ",
                  "0.02": "SARI"}}
TOLERANCES[6] = TOLERANCES[5]
COEFFICIENTS = {250: "SİYAH", 100: "KAHVERENGİ", 50: "KIRMIZI", 25: "SARI", 20: "YEŞİL", 15: "TURUNCU",
                10: "MAVİ", 5: "MOR", 1: "GRİ"}
CAPTIONS = {4: ["1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"],
            5: ["1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS"],
            6: ["1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS", "SICAKLIK KATSAYISI"]}

FOCUSED = []


def note_focus(event):
    if event.detail1:
        FOCUSED.append(event.source.name)


def left(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def bands(colour):
    """What a screen reader hears of the marking's bands in view, left to right."""
    captions = set(CAPTIONS[6])
    found = [node for node in find_all(colour, "label")
             if node.name and node.name.split(":")[0] in captions and ": " in node.name]
    return [node.name for node in sorted(found, key=left)]


def labels(colour):
    return [node.name for node in find_all(colour, "label") if node.name]


def focused_name():
    """The name of what last took the focus: a menu's items take it as the arrow keys move."""
    return FOCUSED[-1] if FOCUSED else None


def focus_window(program):
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                              "--name", "."], capture_output=True, text=True).stdout.split()
    if windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]])


MENU_ITEMS = {"Otomatik", "4 bant", "5 bant", "6 bant", "Kopyala"}


def open_menu(program, button):
    """Shift+F10 with the focus on the panel's button: the menu, with "Kopyala" or the count in use
    focused."""
    focus_window(program)
    press_focus(button)
    del FOCUSED[:]
    subprocess.run(["xdotool", "key", "shift+F10"])
    return wait_for(lambda: focused_name() in MENU_ITEMS, 5)


def press_focus(node):
    node.queryComponent().grabFocus()
    wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5)


def choose(check, program, button, path):
    """The items of `path` from the menu by the arrow keys and Return, submenus by Right."""
    if not check.expect(open_menu(program, button), "Shift+F10 opens the panel's menu"):
        return False
    for depth, name in enumerate(path):
        for _ in range(14):
            if wait_for(lambda: focused_name() == name, 0.25):
                break
            subprocess.run(["xdotool", "key", "Down"])
        if not check.expect(focused_name() == name, "the menu has %r (at %r)" % (name, focused_name())):
            subprocess.run(["xdotool", "key", "Escape", "Escape", "Escape"])
            return False
        subprocess.run(["xdotool", "key", "Return" if depth == len(path) - 1 else "Right"])
        time.sleep(0.2)
    return True


def number_text(value):
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text


def random_marking(rng, count):
    digits = 2 if count == 4 else 3
    number = rng.randrange(10 ** (digits - 1), 10 ** digits)
    power = rng.randrange(-3, 10)
    tolerance = rng.choice(sorted(TOLERANCES[count]))
    coefficient = rng.choice(sorted(COEFFICIENTS))
    colours = [DIGITS[int(d)] for d in str(number)] + [MULTIPLIERS[power], TOLERANCES[count][tolerance]]
    if count == 6:
        colours.append(COEFFICIENTS[coefficient])
    names = ["%s: %s" % (caption, name) for caption, name in zip(CAPTIONS[count], colours)]
    return number_text(Decimal(number).scaleb(power)), tolerance, coefficient, names


def enter(program, entry, text):
    entry.queryEditableText().setTextContents(text)
    wait_for(lambda: text_of(entry) == text, 5)
    press_focus(entry)
    subprocess.run(["xdotool", "key", "Return"])


def check_markings(check, program):
    main = main_window(check, program)
    colour = main and open_panel(check, main, "RENGiNi BUL", "RENGiNi BUL")
    if not check.expect(colour is not None, "the colour panel is in view"):
        return
    pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")
    entry = find(colour, "text")
    button = find(colour, "push button", "İŞLEMİ YAP")
    seed = random.randrange(1 << 30)
    print("random markings with seed %d" % seed, flush=True)
    rng = random.Random(seed)

    # "Otomatik" first: the panel's own drawing, no marking.
    entry.queryEditableText().setTextContents("4700")
    press(button)
    check.expect(wait_for(lambda: "4.7   KOhm" in labels(colour), 5), "İŞLEMİ YAP shows 4.7   KOhm")
    # The panel's own bands are named as the marking's are, but never carry a tolerance.
    check.expect(not [name for name in bands(colour) if name.startswith("TOLERANS:")]
                 and not [name for name in labels(colour) if name.startswith("Tolerans:")],
                 "Otomatik draws no marking: %r" % labels(colour))

    for count in [4, 5, 6]:
        choose(check, program, button, ["%d bant" % count])
        for _ in range(3):
            text, tolerance, coefficient, names = random_marking(rng, count)
            choose(check, program, button, ["Tolerans", "%%%s (%s)" % (tolerance, TOLERANCES[count][tolerance])])
            if count == 6:
                choose(check, program, button,
                       ["Sıcaklık katsayısı", "%d ppm/K (%s)" % (coefficient, COEFFICIENTS[coefficient])])
            enter(program, entry, text)
            shown = wait_for(lambda: bands(colour) == names and bands(colour), 5)
            check.expect(shown, "%s in %d bands at %%%s: %r, not %r" % (text, count, tolerance, bands(colour), names))
            words = "Tolerans: +/- %" + tolerance + (", sıcaklık katsayısı: %d ppm/K" % coefficient if count == 6 else "")
            check.expect(words in labels(colour), "the line %r in %r" % (words, labels(colour)))

    # A right click on the panel opens the menu too.
    extents = colour.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    del FOCUSED[:]
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width - 20), str(extents.y + extents.height - 50),
                    "click", "3"])
    wait_for(lambda: False, 0.5)  # the menu is shown and has the keyboard
    for _ in range(3):
        if wait_for(lambda: focused_name() == "4 bant", 0.5):
            break
        subprocess.run(["xdotool", "key", "Down"])
    check.expect(focused_name() == "4 bant", "a right click opens the menu with \"4 bant\": %r" % focused_name())
    subprocess.run(["xdotool", "key", "Return"])
    choose(check, program, button, ["Tolerans", "%5 (ALTIN)"])

    # A value four bands cannot write: no bands, and why.
    enter(program, entry, "4705")
    refused = ["4705 Ohm 4 bantta yazılamaz: 4 anlamlı rakam gerekir.", "En yakın E24: 4.7 KOhm, 5.1 KOhm"]
    check.expect(wait_for(lambda: all(line in labels(colour) for line in refused), 5),
                 "4705 in four bands is refused: %r" % labels(colour))
    check.expect(bands(colour) == [], "a refused value draws no bands: %r" % bands(colour))

    # Up and Down: E24 at %5, E96 at %1 in five bands.
    def steps(start, keys):
        enter(program, entry, start)
        seen = []
        for key in keys:
            before = text_of(entry)
            subprocess.run(["xdotool", "key", key])
            wait_for(lambda: text_of(entry) != before, 5)
            seen.append(text_of(entry))
        return seen

    e24 = steps("4700", ["Up", "Up", "Down", "Down", "Down"])
    check.expect(e24 == ["5100", "5600", "5100", "4700", "4300"], "Up and Down through E24: %r" % e24)
    check.expect(wait_for(lambda: bands(colour)[:3] == ["1.BAND: SARI", "2.BAND: TURUNCU", "ÇARPAN: KIRMIZI"], 5),
                 "4300 drawn at once: %r" % bands(colour))
    choose(check, program, button, ["5 bant"])
    choose(check, program, button, ["Tolerans", "%1 (KAHVERENGİ)"])
    e96 = steps("4750", ["Up", "Down", "Down", "Down"])
    check.expect(e96 == ["4870", "4750", "4640", "4530"], "Up and Down through E96: %r" % e96)
    check.expect(wait_for(lambda: "E96 değeri" in labels(colour) and "4.53   KOhm" in labels(colour), 5),
                 "4530 is an E96 value, shown in DEGERLB: %r" % labels(colour))


run(check_markings)
