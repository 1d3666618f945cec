# Through the accessibility bus and the real X server: the list of parts read. A damaged list file is
# moved aside at start and a message names both paths; a kept list opens by Ctrl+L in the window
# "DİRENÇ LİSTESİ", whose table reads back row by row as the companion prints it; Delete removes the
# focused row and Ctrl+Z brings it back, both kept in the file.
# Usage: run.sh PROGRAM check_partlist.py DIRENC-KOD

import glob
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_support import Check, Program, find, find_all, main_window, press, wait_for  # noqa: E402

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


def main():
    check = Check()
    with tempfile.TemporaryDirectory() as data:
        os.environ["XDG_DATA_HOME"] = data
        check_damaged_file(check, data)
        check_list_window(check, data, sys.argv[2])
    sys.exit(check.finish())


main()
