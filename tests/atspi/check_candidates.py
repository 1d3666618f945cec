# Through the accessibility bus and the real X server: bands the user is not sure of. Four bands read
# red red red gold by pressing their targets and swatches; a right click on the orange swatch of the
# first band's picker, and then the menu key on the focused orange swatch of the multiplier's picker
# with "Aday olarak ekle", add the candidates; the bands are named with them, the result shows the
# most plausible reading marked uncertain, and its description lists every reading ranked.

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from atspi_support import find, find_all, main_window, press, run, showing, wait_for  # noqa: E402

FOCUSED = []


def note_focus(event):
    FOCUSED.append(event.source)


def band(value, caption):
    """The band target named by `caption`, alone or with its colours ("1.BAND: KIRMIZI")."""
    for node in find_all(value, "push button"):
        if (node.name or "").split(":")[0] == caption and node.parent is not None \
                and node.parent.name == value.name:
            return node
    return None


def picker(value, caption):
    return wait_for(lambda: find(value, "panel", caption), 5)


def swatch(panel, colour):
    return find(panel, "push button", colour)


def choose(check, value, caption, colour):
    press(band(value, caption))
    panel = picker(value, caption)
    if not check.expect(panel is not None, "band %r opens its picker" % caption):
        return
    press(swatch(panel, colour))
    wait_for(lambda: not showing(panel), 5)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def result(value, text):
    return wait_for(lambda: find(value, "label", text), 5)


def readings(label):
    return label.description.split("Olası okumalar, en olası önce:\n", 1)[-1].split("\n")


def program_windows(program):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                           "--name", "."], capture_output=True, text=True).stdout.split()


def check_candidates(check, program):
    main = main_window(check, program)
    value = main and find(main, "panel", "DEGERiNi BUL")
    if not check.expect(value is not None, "the value panel is in view"):
        return
    pyatspi.Registry.registerEventListener(note_focus, "object:state-changed:focused")
    for caption, colour in [("1.BAND", "KIRMIZI"), ("2.BAND", "KIRMIZI"), ("ÇARPAN", "KIRMIZI"),
                            ("TOLERANS", "ALTIN")]:
        choose(check, value, caption, colour)
    check.expect(result(value, "2.2   KOhm") is not None, "red red red gold reads 2.2 KOhm")
    check.expect(find(value, "label", "belirsiz") is None, "no mark while no band holds candidates")

    # A right click on a swatch, as the mouse gives it.
    press(band(value, "1.BAND"))
    panel = picker(value, "1.BAND")
    if not check.expect(panel is not None, "\"1.BAND\" opens its picker"):
        return
    x, y = centre(swatch(panel, "TURUNCU"))
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
    named = wait_for(lambda: band(value, "1.BAND").name == "1.BAND: KIRMIZI ya da TURUNCU", 5)
    check.expect(named, "a right click on orange: the band reads %r" % band(value, "1.BAND").name)
    check.expect(wait_for(lambda: not showing(panel), 5), "the right click closes the picker")
    label = result(value, "2.2   KOhm")
    if check.expect(label is not None, "the most plausible reading stays in view"):
        lines = readings(label)
        check.expect(lines == ["KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24",
                               "TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192"],
                     "the value's description ranks the readings: %r" % lines)
    check.expect(result(value, "belirsiz") is not None, "the result is marked uncertain in view")

    # The keyboard alone: Tab to the orange swatch of the multiplier's picker, then the menu key.
    press(band(value, "ÇARPAN"))
    panel = picker(value, "ÇARPAN")
    if not check.expect(panel is not None, "\"ÇARPAN\" opens its picker"):
        return
    for window in program_windows(program):
        subprocess.run(["xdotool", "windowfocus", "--sync", window])
        break
    orange = swatch(panel, "TURUNCU")
    reached = False
    for _ in range(40):
        subprocess.run(["xdotool", "key", "Tab"])
        reached = wait_for(lambda: orange.getState().contains(pyatspi.STATE_FOCUSED), 0.3)
        if reached:
            break
    if not check.expect(reached, "Tab reaches the orange swatch of \"ÇARPAN\""):
        return
    del FOCUSED[:]
    subprocess.run(["xdotool", "key", "Menu"])
    item = wait_for(lambda: next((node for node in reversed(FOCUSED)
                                  if node.name == "Aday olarak ekle"), None), 5)
    if not check.expect(item is not None, "the menu key on the swatch offers \"Aday olarak ekle\""):
        return
    check.expect(item.parent.getRoleName() == "popup menu", "in a popup menu: %r" % item.parent.getRoleName())
    subprocess.run(["xdotool", "key", "Return"])
    named = wait_for(lambda: band(value, "ÇARPAN").name == "ÇARPAN: KIRMIZI ya da TURUNCU", 5)
    check.expect(named, "by the keys: the band reads %r" % band(value, "ÇARPAN").name)
    label = result(value, "2.2   KOhm")
    if check.expect(label is not None, "the most plausible reading stays in view"):
        lines = readings(label)
        check.expect(len(lines) == 4 and lines[0] == "KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24",
                     "four readings, the most plausible first: %r" % lines)

    # "DEĞERiNi BUL" leaves every band one colour again.
    press(find(main, "push button", "DEĞERiNi BUL"))
    check.expect(wait_for(lambda: band(value, "1.BAND").name == "1.BAND", 5),
                 "\"DEĞERiNi BUL\" clears the candidates: %r" % band(value, "1.BAND").name)
    time.sleep(0.2)
    check.expect(find(value, "label", "belirsiz") is None, "and the mark")


run(check_candidates)
