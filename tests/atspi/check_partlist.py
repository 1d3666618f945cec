# Through the accessibility bus and the real X server: the list of parts read. A damaged list file is
# moved aside at start and a message names both paths; a kept list opens by Ctrl+L in the window
# "DİRENÇ LİSTESİ", whose table reads back row by row as the companion prints it; Delete removes the
# focused row and Ctrl+Z brings it back, both kept in the file. Four bands chosen in the value panel
# are added by Ctrl+Return, the panel clears, and Return adds them once more; killed at once by
# SIGKILL, the program has lost nothing.
# Usage: run.sh PROGRAM check_partlist.py DIRENC-KOD

import glob
import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_support import Check, Program, find, find_all, main_window, press, showing, wait_for  # noqa: E402

LIST = ("DIRENC-LISTESI 1\n"
        "3\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n"
        "1\t220\t1\t\tKIRMIZI KIRMIZI KAHVERENGİ KAHVERENGİ\n"
        "2\t68\t10\t250\tMAVİ GRİ SİYAH ALTIN GÜMÜŞ SİYAH\n")


def focus_window_of(program):
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                              "--name", "."], capture_output=True, text=True).stdout.split()
    for window in windows:
        subprocess.run(["xdotool", "windowfocus", "--sync", window])


def table_rows(table):
    """The table's cells as a screen reader reads them, row by row."""
    cells = table.queryTable()
    return ["\t".join(cells.getAccessibleAt(r, c).name for c in range(cells.nColumns))
            for r in range(cells.nRows)]


def kept_rows(path):
    with open(path, encoding="utf-8") as file:
        return file.read().count("\n") - 1


def check_damaged_file(check, data):
    path = os.path.join(data, "Direnc", "direnc-listesi")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write("DIRENC-LISTESI 1\n1\tbozuk\n")
    program = Program(sys.argv[1])
    try:
        box = wait_for(lambda: find(program.app, "alert") or find(program.app, "dialog"), 20)
        if check.expect(box is not None, "a message opens at start"):
            texts = " ".join(node.name for node in find_all(box, "label"))
            aside = glob.glob(path + ".okunamayan-*")
            check.expect(len(aside) == 1, "the damaged file is moved aside: %r" % aside)
            check.expect(path in texts and aside and aside[0] in texts,
                         "the message names both paths: %r" % texts)
            check.expect(not os.path.exists(path), "no list file is written in its place")
            press(find(box, "push button"))
    finally:
        check.expect(program.alive(), "the program is still running after the damaged file")
        program.stop()


def check_list_window(check, data, companion):
    path = os.path.join(data, "Direnc", "direnc-listesi")
    with open(path, "w", encoding="utf-8") as file:
        file.write(LIST)
    program = Program(sys.argv[1])
    try:
        main = main_window(check, program)
        if main is None:
            return
        focus_window_of(program)
        subprocess.run(["xdotool", "key", "ctrl+l"])
        window = wait_for(lambda: find(program.app, "frame", "DİRENÇ LİSTESİ"), 10)
        if not check.expect(window is not None, "Ctrl+L opens the window \"DİRENÇ LİSTESİ\""):
            return
        table = wait_for(lambda: find(window, "table"), 5)
        if not check.expect(table is not None, "the window holds a table"):
            return
        printed = subprocess.run([companion, "liste"], capture_output=True, text=True,
                                 env=dict(os.environ)).stdout.splitlines()
        rows = table_rows(table)
        check.expect(rows == printed[1:], "the table's rows read back as the companion prints them: %r, %r"
                     % (rows, printed))
        headers = [table.queryTable().getColumnHeader(c).name for c in range(table.queryTable().nColumns)]
        check.expect("\t".join(headers) == printed[0], "the columns are named: %r" % headers)

        # By keys alone: the focus is on the first row; Delete removes it, Ctrl+Z brings it back.
        focus_window_of(program)
        subprocess.run(["xdotool", "key", "Delete"])
        check.expect(wait_for(lambda: table.queryTable().nRows == 2, 5), "Delete removes the focused row")
        check.expect(kept_rows(path) == 2, "the removal is kept in the file")
        subprocess.run(["xdotool", "key", "ctrl+z"])
        check.expect(wait_for(lambda: table.queryTable().nRows == 3, 5), "Ctrl+Z brings it back")
        check.expect(kept_rows(path) == 3, "and the file holds it again")
    finally:
        check.expect(program.alive(), "the program is still running at the end")
        program.stop()


def band(value, caption):
    for node in find_all(value, "push button"):
        if (node.name or "").split(":")[0] == caption and node.parent is not None \
                and node.parent.name == value.name:
            return node
    return None


def choose(check, value, caption, colour):
    press(band(value, caption))
    panel = wait_for(lambda: find(value, "panel", caption), 5)
    if not check.expect(panel is not None, "band %r opens its picker" % caption):
        return
    press(find(panel, "push button", colour))
    wait_for(lambda: not showing(panel), 5)


def check_added_from_the_panel(check, data):
    """Four bands chosen, Ctrl+Return adds them; killed at once, the program loses nothing."""
    path = os.path.join(data, "Direnc", "direnc-listesi")
    if os.path.exists(path):
        os.remove(path)
    program = Program(sys.argv[1])
    try:
        main = main_window(check, program)
        value = main and find(main, "panel", "DEGERiNi BUL")
        if not check.expect(value is not None, "the value panel is in view"):
            return
        for caption, colour in [("1.BAND", "SARI"), ("2.BAND", "MOR"), ("ÇARPAN", "KIRMIZI"),
                                ("TOLERANS", "ALTIN")]:
            choose(check, value, caption, colour)
        check.expect(wait_for(lambda: find(value, "label", "4.7   KOhm"), 5), "the bands read 4.7 KOhm")
        focus_window_of(program)
        subprocess.run(["xdotool", "key", "ctrl+Return"])
        check.expect(wait_for(lambda: os.path.exists(path), 5), "Ctrl+Return keeps the part in the file")
        check.expect(wait_for(lambda: find(value, "label", "4.7   KOhm") is None, 5),
                     "the panel clears for the next part")
        for caption, colour in [("1.BAND", "SARI"), ("2.BAND", "MOR"), ("ÇARPAN", "KIRMIZI"),
                                ("TOLERANS", "ALTIN")]:
            choose(check, value, caption, colour)
        check.expect(wait_for(lambda: find(value, "label", "4.7   KOhm"), 5), "the bands read 4.7 KOhm again")
        focus_window_of(program)
        subprocess.run(["xdotool", "key", "Return"])
        check.expect(wait_for(lambda: "\n2\t4700\t5\t" in open(path, encoding="utf-8").read(), 5),
                     "Return adds it once more: %r" % open(path, encoding="utf-8").read())
        os.kill(program.process.pid, signal.SIGKILL)
        program.process.wait(timeout=10)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        check.expect(text == "DIRENC-LISTESI 1\n2\t4700\t5\t\tSARI MOR KIRMIZI ALTIN\n",
                     "after kill -9 the file holds the part: %r" % text)
    finally:
        program.stop()


def main():
    check = Check()
    with tempfile.TemporaryDirectory() as data:
        os.environ["XDG_DATA_HOME"] = data
        check_damaged_file(check, data)
        check_list_window(check, data, sys.argv[2])
        check_added_from_the_panel(check, data)
    sys.exit(check.finish())


main()
