# Through the accessibility bus, as a screen reader sees the program: both windows are frames, the
# band pickers are named by their captions, a chosen band says its colour, the entry is labelled by
# its caption, empty labels have no name, and the code table's chart reads as text.

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pyatspi  # noqa: E402
from atspi_support import (find, find_all, hover, main_window, open_panel, press,  # noqa: E402
                           relation_targets, run, wait_for)

TABLE_TITLE = "RENK KOD TABLOSU."
PICKERS = ["1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"]


def check_windows_and_value_panel(check, program):
    main = main_window(check, program)
    if main is None:
        return None
    value = find(main, "panel", "DEGERiNi BUL")
    if not check.expect(value is not None, "the value panel is a panel named by its caption"):
        return main

    band1 = find(value, "push button", "1.BAND")
    check.expect(band1 is not None and press(band1), "band 1 is a button that can be pressed")
    picker = wait_for(lambda: find(value, "panel", "1.BAND"), 5)
    check.expect(picker is not None, "pressing band 1 opens a picker named \"1.BAND\"")
    if picker is not None:
        yellow = find(picker, "push button", "SARI")
        check.expect(yellow is not None and yellow.description == "1.BAND için renk, değeri 4",
                     "the yellow swatch of \"1.BAND\" says what it gives: %r"
                     % (yellow.description if yellow else None))
        if yellow is not None:
            press(yellow)
        chosen = wait_for(lambda: find(value, "push button", "1.BAND: SARI"), 5)
        check.expect(chosen is not None and chosen.description == "1.BAND: SARI",
                     "band 1 is named and described by its chosen colour")
        if chosen is not None:
            tips = hover(program, chosen)
            check.expect(tips == ["1.BAND: SARI"], "a hover over band 1 shows its colour's name: %r" % tips)
            tips = hover(program, find(value, "push button", "2.BAND"), expect_tip=False)
            check.expect(tips == [], "a hover over a band in its start colour shows no tooltip: %r" % tips)

    # The choice closed "1.BAND"; now all four pickers are opened at once.
    for band in ["1.BAND: SARI", "2.BAND", "ÇARPAN", "TOLERANS"]:
        target = find(value, "push button", band)
        check.expect(target is not None and press(target), "band %r can be pressed" % band)
    for caption in PICKERS:
        check.expect(wait_for(lambda: find(value, "panel", caption), 5) is not None,
                     "picker %r is a panel named by its caption" % caption)
    frame_named = [node for node in find_all(value, "panel") if node.name == "DEGERiNi BUL"]
    check.expect(frame_named == [value], "no picker is named after the frame it stands in")
    return main


def check_colour_panel(check, program, main):
    colour = open_panel(check, main, "RENGiNi BUL", "RENGiNi BUL")
    if colour is None:
        return
    entry = find(colour, "text")
    check.expect(entry is not None and entry.name == "DEĞER GiRiNiZ :",
                 "the entry is named by its caption, not by the frame: %r" % (entry.name if entry else None))
    if entry is not None:
        labels = [node.name for node in relation_targets(entry, pyatspi.RELATION_LABELLED_BY)]
        check.expect("DEĞER GiRiNiZ :" in labels, "the entry is labelled by \"DEĞER GiRiNiZ :\": %r" % labels)
    caption = find(colour, "label", "DEĞER GiRiNiZ :")
    if check.expect(caption is not None, "the caption of the entry is a label"):
        labelled = [node.getRoleName() for node in relation_targets(caption, pyatspi.RELATION_LABEL_FOR)]
        check.expect(labelled == ["text"], "the caption labels the entry: %r" % labelled)
    names = [node.name for node in find_all(colour, "label")]
    check.expect("" in names and "RENGiNi BUL" not in names,
                 "the empty result label has the empty name, not the frame's caption: %r" % names)
    check.expect(all(node.name == "" for node in find_all(colour, "image")),
                 "the drawing's shapes and lines say nothing")

    # A calculation colours the bands, and the pointer names each colour.
    entry.queryEditableText().setTextContents("4750")
    press(find(colour, "push button", "İŞLEMİ YAP"))
    third = wait_for(lambda: find(colour, "label", "3.BAND: YEŞİL"), 5)
    if check.expect(third is not None, "after \"4750\" the third band is shown and named green"):
        tips = hover(program, third)
        check.expect(tips == ["3.BAND: YEŞİL"], "a hover over the third band shows its colour's name: %r" % tips)


def check_code_table(check, program, main):
    press(find(main, "push button", "TABLO"))
    table = wait_for(lambda: find(program.app, "frame", TABLE_TITLE), 10)
    if not check.expect(table is not None, "the code table window is a frame named %r" % TABLE_TITLE):
        return
    chart = wait_for(lambda: [node for node in find_all(table, name=TABLE_TITLE) if node.getRoleName() != "frame"],
                     5) or []
    if not check.expect(len(chart) == 1, "one element of the window, the chart, is named by its title"):
        return
    text = chart[0].description
    check.expect(text.startswith("SİYAH: 0, çarpan 1. KAHVERENGİ: 1, çarpan 10, tolerans %1. "),
                 "the chart's description reads its first rows: %r" % text[:80])
    check.expect(text.endswith("ALTIN: çarpan 0.1, tolerans %5. GÜMÜŞ: çarpan 0.01, tolerans %10."),
                 "the chart's description reads its last rows: %r" % text[-80:])


def checks(check, program):
    main = check_windows_and_value_panel(check, program)
    if main is not None:
        check_colour_panel(check, program, main)
        check_code_table(check, program, main)


if __name__ == "__main__":
    run(checks)
