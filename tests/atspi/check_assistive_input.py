# Through the accessibility bus, as a hostile test robot would use it: presses and texts reach only
# what the mouse and the keyboard could reach. Text inserted into the entry takes the room left and
# pushes out no digit, and brings in no character that no key types (line breaks, tabs, control
# characters, line and paragraph separators); thousands of presses of "İŞLEMİ YAP" behind its open
# message box leave one box and the program alive; hidden and covered swatches do nothing; hidden, out-of-view and
# read-only text boxes take no text; the help text's scroll bar keeps its place while out of view.

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from atspi_support import (MAIN_TITLE, action_names, children, find, find_all, main_window,  # noqa: E402
                           open_panel, press, pressed, run, wait_for)

PRESSES = 5000


def raw_press(node):
    """Action 0 whether or not the node offers one, as a tool that ignores the list would."""
    try:
        node.queryAction().doAction(0)
    except Exception:  # refused on the bus: nothing was offered
        pass


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, value):
    try:
        node.queryEditableText().setTextContents(value)
    except Exception:  # refused on the bus
        pass


def insert_text(node, position, value):
    node.queryEditableText().insertText(position, value, len(value))


def other_windows(program, main):
    return [node for node in children(program.app) if node.name != MAIN_TITLE]


def check_insertion(check, main):
    colour = open_panel(check, main, "RENGiNi BUL", "RENGiNi BUL")
    if colour is None:
        return
    entry = find(colour, "text")
    set_text(entry, "1234567890123")
    insert_text(entry, 3, "9")
    check.expect(text_of(entry) == "1234567890123", "a digit inserted into the full entry goes nowhere: %r"
                 % text_of(entry))
    set_text(entry, "4700")
    insert_text(entry, 0, "9" * 100000)
    check.expect(text_of(entry) == "9999999994700", "nines inserted before \"4700\" fill the room left: %r"
                 % text_of(entry))
    # What no key types into the entry stays out of it, whichever way the text is sent; the rest goes in.
    for before, position, sent, held in [
            (None, None, "12\n34", "1234"),
            (None, None, "\t47\x0100\x7f", "4700"),
            (None, None, "4\u00857\u20280\u2029", "470"),
            ("4700", 2, "\n\t\r\x01", "4700"),
            ("4700", 4, "\u2028" "5\r\n", "47005"),
            ("12345678901", 11, "\n\n\n9\t9", "1234567890199")]:
        if before is None:
            set_text(entry, sent)
        else:
            set_text(entry, before)
            insert_text(entry, position, sent)
        check.expect(text_of(entry) == held, "%r sent to the entry leaves %r: %r" % (sent, held, text_of(entry)))


def check_message_box(check, program, main):
    colour = open_panel(check, main, "RENGiNi BUL", "RENGiNi BUL")
    if colour is None:
        return
    entry = find(colour, "text")
    set_text(entry, "abc")
    check.expect(wait_for(lambda: text_of(entry) == "abc", 5), "the entry in view takes text from the bus")
    set_text(entry, "12345678901234567890")
    check.expect(wait_for(lambda: text_of(entry) == "1234567890123", 5),
                 "text from the bus is cut at the entry's 13 characters: %r" % text_of(entry))
    set_text(entry, "abc")
    button = find(colour, "push button", "İŞLEMİ YAP")
    press(button)
    boxes = wait_for(lambda: other_windows(program, main), 10)
    if not check.expect(boxes and len(boxes) == 1, "\"RAKAM GiRiNiZ\" opens one message box"):
        return
    # A press is an animated click that holds the button down until it lands 100 ms later, and each
    # press starts that time again; now and then the presses wait until the button is up again, so
    # that a click that was let through lands, as it would between the presses of a slower tool.
    for i in range(PRESSES):
        raw_press(button)
        if i % 100 == 99:
            wait_for(lambda: not pressed(button), 5)
    check.expect(program.alive(), "the program is alive after %d presses behind the box" % PRESSES)
    if not program.alive():
        return
    boxes = wait_for(lambda: other_windows(program, main), 5) or []
    check.expect(len(boxes) == 1, "%d presses behind the box leave one box, not %d" % (PRESSES, len(boxes)))
    ok = find(boxes[0], "push button") if boxes else None
    check.expect(ok is not None and press(ok), "the box's own button can be pressed")
    check.expect(wait_for(lambda: not other_windows(program, main), 5), "the box closes")


def check_value_panel(check, main):
    value = open_panel(check, main, "DEĞERiNi BUL", "DEGERiNi BUL")
    if value is None:
        return

    def picker(caption):
        return find(value, "panel", caption, shown_only=False)

    def band_names():
        return [node.name for node in find_all(value, "push button")
                if node.name.split(":")[0] in ("1.BAND", "2.BAND", "ÇARPAN", "TOLERANS")]

    results = lambda: [node.name for node in find_all(value, "label")]  # noqa: E731
    before = results()
    # The swatches of a closed picker, the hidden silver of an open one, and a swatch covered by the
    # picker above it.
    raw_press(find(picker("1.BAND"), "push button", "SARI", shown_only=False))
    press(find(value, "push button", "TOLERANS"))
    press(find(value, "push button", "1.BAND"))
    wait_for(lambda: find(value, "panel", "1.BAND"), 5)
    raw_press(find(picker("1.BAND"), "push button", "GÜMÜŞ", shown_only=False))
    raw_press(find(picker("TOLERANS"), "push button", "KAHVERENGİ", shown_only=False))
    check.expect(results() == before, "no hidden or covered swatch changes a result: %r" % results())
    check.expect(band_names() == ["1.BAND", "2.BAND", "ÇARPAN", "TOLERANS"],
                 "no hidden or covered swatch colours a band: %r" % band_names())
    check.expect(find(value, "panel", "1.BAND") is not None and find(value, "panel", "TOLERANS") is not None,
                 "both pickers are still open")

    hidden = find_all(value, "text", shown_only=False)
    check.expect(len(hidden) == 4, "the four hidden band text boxes are on the bus")
    for node in hidden:
        set_text(node, "400")
    check.expect(all(text_of(node) == "" for node in hidden), "hidden text boxes take no text from the bus")


def check_help_panel(check, main):
    help_panel = open_panel(check, main, "YARDIM", "YARDIM")
    if help_panel is None:
        return
    help_text = find(help_panel, "text")
    before = text_of(help_text)
    set_text(help_text, "x")
    check.expect(before != "" and text_of(help_text) == before, "the read-only help text takes no text")
    entry = find(find(main, "panel", "RENGiNi BUL", shown_only=False), "text", shown_only=False)
    before = text_of(entry)
    set_text(entry, "4700")
    check.expect(text_of(entry) == before, "the entry out of view takes no text: %r" % text_of(entry))

    bar = find(help_text, "scroll bar")
    if not check.expect(bar is not None, "the help text has a scroll bar on the bus"):
        return
    bar.queryValue().currentValue = 0
    top = bar.queryValue().maximumValue
    bar.queryValue().currentValue = top
    check.expect(top > 0 and bar.queryValue().currentValue == top, "the scroll bar in view moves to its end")
    open_panel(check, main, "DEĞERiNi BUL", "DEGERiNi BUL")
    bar.queryValue().currentValue = 0
    # The bus offers Increase and Decrease for anything with a value; they set it as above.
    actions = action_names(bar)
    for i in range(len(actions)):
        bar.queryAction().doAction(i)
    check.expect(bar.queryValue().currentValue == top,
                 "the scroll bar out of view keeps its place, set and after %r" % actions)


def checks(check, program):
    main = main_window(check, program)
    if main is None:
        return
    check_insertion(check, main)
    check_message_box(check, program, main)
    if program.alive():
        check_value_panel(check, main)
        check_help_panel(check, main)


if __name__ == "__main__":
    run(checks)
