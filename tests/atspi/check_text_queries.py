# Through the accessibility bus, as a screen reader reads the text boxes: the word or the sentence
# at the caret after typing (the end of the text, or -1) and before a first word that follows a
# blank, each answered within a second with the piece that holds it, in view and out of view. A
# query that is not answered in time fails the check, which stops there: the program no longer
# answers anything.

import os
import sys
import warnings

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
from atspi_support import find, main_window, open_panel, run  # noqa: E402

WORD = [Atspi.TextBoundaryType.WORD_START, Atspi.TextBoundaryType.WORD_END]
SENTENCE = [Atspi.TextBoundaryType.SENTENCE_START, Atspi.TextBoundaryType.SENTENCE_END]
HELP_LENGTH = 364


def piece_at(node, offset, kind):
    """(text, start, end) at offset as the program gives it, or None when no answer comes within a
    second. The library's own time limits (800 ms, none while a program starts) are set back after."""
    Atspi.set_timeout(1000, 0)
    try:
        with warnings.catch_warnings():  # the older call, the one the toolkit's side of the bus answers
            warnings.simplefilter("ignore", DeprecationWarning)
            piece = Atspi.Text.get_text_at_offset(node, offset, kind)
        return (piece.content, piece.start_offset, piece.end_offset)
    except GLib.Error:
        return None
    finally:
        Atspi.set_timeout(800, 15000)


def expect_pieces(check, node, where, offsets, kinds, expected):
    """Whether the program answered every query; False at the first one it left unanswered."""
    for offset in offsets:
        for kind in kinds:
            got = piece_at(node, offset, kind)
            what = "%s: %s at offset %d" % (where, kind.value_nick, offset)
            if not check.expect(got is not None, what + " is answered within a second"):
                return False
            check.expect(got == expected, "%s is %r: %r" % (what, expected, got))
    return True


def expect_help_text(check, help_text, where):
    return (expect_pieces(check, help_text, where, [0], WORD, (" ", 0, 1)) and
            expect_pieces(check, help_text, where, [HELP_LENGTH, -1], SENTENCE,
                          ("HEPSİ BU KADAR.BAŞARILAR DİLERİM...", 329, HELP_LENGTH)))


def checks(check, program):
    main = main_window(check, program)
    if main is None:
        return
    help_panel = find(main, "panel", "YARDIM", shown_only=False)
    help_text = find(help_panel, "text", shown_only=False) if help_panel is not None else None
    if not check.expect(help_text is not None, "the help text is on the bus"):
        return
    if not expect_help_text(check, help_text, "the hidden help text"):
        return

    colour = open_panel(check, main, "RENGiNi BUL", "RENGiNi BUL")
    entry = find(colour, "text") if colour is not None else None
    if not check.expect(entry is not None, "the entry is on the bus"):
        return
    entry.queryEditableText().setTextContents("12345")
    if not expect_pieces(check, entry, "the entry", [5, -1], WORD + SENTENCE, ("12345", 0, 5)):
        return

    if open_panel(check, main, "YARDIM", "YARDIM") is not None:
        expect_help_text(check, help_text, "the help text in view")


if __name__ == "__main__":
    run(checks)
