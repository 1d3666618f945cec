# Through the accessibility bus and the real X server: bands the user is not sure of. Four bands read
# red red red gold by pressing their targets and swatches; a right click on the orange swatch of the
# first band's picker adds it as a candidate, the picker stays open and marks it, Escape closes it,
# the reopened picker marks it still, and a second right click removes it again. Added once more, and
# then by the menu key on the focused orange swatch of the multiplier's picker with "Aday olarak
# ekle", the candidates name the bands, the result shows the most plausible reading marked uncertain,
# and its description lists every reading ranked. Five bands: a tolerance in doubt alone is marked
# beside the tolerance, and the other end is told with its tolerance and which reading is standard.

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


def focus_window(program):
    for window in program_windows(program):
        subprocess.run(["xdotool", "windowfocus", "--sync", window])
        break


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
    check.expect(showing(panel), "the picker stays open after a right click")
    check.expect(wait_for(lambda: swatch(panel, "TURUNCU (aday)") and swatch(panel, "KIRMIZI (aday)"), 5),
                 "the open picker marks both colours held: %r"
                 % [node.name for node in find_all(panel, "push button")])
    focus_window(program)
    subprocess.run(["xdotool", "key", "Escape"])
    check.expect(wait_for(lambda: not showing(panel), 5), "Escape closes the picker")
    press(band(value, "1.BAND"))
    panel = picker(value, "1.BAND")
    check.expect(panel is not None and swatch(panel, "TURUNCU (aday)") is not None,
                 "the reopened picker marks the candidate \"TURUNCU (aday)\"")
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
    named = wait_for(lambda: band(value, "1.BAND").name == "1.BAND: KIRMIZI", 5)
    check.expect(named, "a second right click removes it: the band reads %r" % band(value, "1.BAND").name)
    check.expect(wait_for(lambda: swatch(panel, "TURUNCU") is not None, 5), "and its mark")
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
    wait_for(lambda: band(value, "1.BAND").name == "1.BAND: KIRMIZI ya da TURUNCU", 5)
    subprocess.run(["xdotool", "key", "Escape"])
    wait_for(lambda: not showing(panel), 5)
    label = result(value, "2.2   KOhm")
    if check.expect(label is not None, "the most plausible reading stays in view"):
        lines = readings(label)
        check.expect(lines == ["KIRMIZI KIRMIZI KIRMIZI ALTIN: 2.2 KOhm +/- %5, E24",
                               "TURUNCU KIRMIZI KIRMIZI ALTIN: 3.2 KOhm +/- %5, E192 (E24 değil); "
                               "standart değer değil"],
                     "the value's description ranks the readings: %r" % lines)
    check.expect(result(value, "belirsiz") is not None, "the result is marked uncertain in view")

    # The keyboard alone: Tab to the orange swatch of the multiplier's picker, then the menu key.
    press(band(value, "ÇARPAN"))
    panel = picker(value, "ÇARPAN")
    if not check.expect(panel is not None, "\"ÇARPAN\" opens its picker"):
        return
    focus_window(program)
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
    check.expect(wait_for(lambda: orange.getState().contains(pyatspi.STATE_FOCUSED), 5),
                 "the focus stays on the swatch")
    subprocess.run(["xdotool", "key", "Escape"])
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

    # Five bands, by the band count menu's keys.
    focus_window(program)
    subprocess.run(["xdotool", "key", "shift+F10"])
    time.sleep(0.5)  # the menu is shown with the current count active
    subprocess.run(["xdotool", "key", "Down"])
    subprocess.run(["xdotool", "key", "Return"])
    captions = ["1.BAND", "2.BAND", "3.BAND", "ÇARPAN", "TOLERANS"]
    if not check.expect(wait_for(lambda: band(value, "TOLERANS") and band(value, "3.BAND"), 5),
                        "five band targets in view"):
        return
    for caption, colour in zip(captions, ["KAHVERENGİ", "SİYAH", "SİYAH", "KAHVERENGİ", "KAHVERENGİ"]):
        choose(check, value, caption, colour)
    press(band(value, "TOLERANS"))
    panel = picker(value, "TOLERANS")
    for colour in ["KIRMIZI", "TURUNCU"]:
        x, y = centre(swatch(panel, colour))
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"])
        wait_for(lambda: swatch(panel, colour + " (aday)") is not None, 5)
    named = wait_for(lambda: band(value, "TOLERANS").name == "TOLERANS: KAHVERENGİ, KIRMIZI ya da TURUNCU", 5)
    check.expect(named, "the tolerance band reads %r" % band(value, "TOLERANS").name)
    check.expect(result(value, "1000   Ohm") is not None, "every reading from the left is 1000 Ohm")
    check.expect(result(value, "tolerans belirsiz") is not None, "the mark stands beside the tolerance")
    check.expect(find(value, "label", "belirsiz") is None, "and not beside the resistance")

    # The other end, with its tolerance and which reading is standard.
    press(find(main, "push button", "DEĞERiNi BUL"))
    wait_for(lambda: band(value, "1.BAND").name == "1.BAND", 5)
    for caption, colour in zip(captions, ["KAHVERENGİ", "SİYAH", "SİYAH", "TURUNCU", "KIRMIZI"]):
        choose(check, value, caption, colour)
    line = "Ters okuma: 230 Ohm +/- %1 (standart değil; standart olan: 100 KOhm)"
    check.expect(result(value, line) is not None,
                 "the other end: %r" % [node.name for node in find_all(value, "label") if node.name])


run(check_candidates)
