# What the checks through the accessibility bus share: starting the program and finding it and its
# main window on the bus, walking its tree, pressing, bringing a panel into view, waiting with a
# time limit, and collecting failures.

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402


MAIN_TITLE = "DiRENCiN DEGERiNi VE RENGiNi BUL."


class Check:
    """Collects failures, so that one run reports all of them."""

    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
            print("FAILED: " + what, flush=True)
        return condition

    def finish(self):
        if self.failures:
            print("%d check(s) failed" % len(self.failures), flush=True)
            return 1
        print("all checks passed", flush=True)
        return 0


def dispatch_events():
    """Handles what the bus has sent meanwhile (new applications, changed children)."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(predicate, seconds, poll=0.05):
    """The first true value of predicate() within `seconds`, else None."""
    deadline = time.monotonic() + seconds
    while True:
        dispatch_events()
        try:
            value = predicate()
        except Exception:  # an object that went away while it was read: try again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            return None
        time.sleep(poll)


class Program:
    """The program, started on this session, and its application object on the bus."""

    def __init__(self, path, registration_seconds=90):
        self.process = subprocess.Popen([path], env=dict(os.environ))
        self.app = wait_for(self._find_app, registration_seconds, poll=0.2)
        if self.app is None:
            self.stop()
            raise SystemExit("the program did not appear on the accessibility bus within %d s"
                             % registration_seconds)
        # Read every name and state afresh from the program; a cached one may be out of date.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.clear_cache()  # the list of applications as the registry holds it now
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.alive():
            self.process.kill()
        self.process.wait(timeout=10)


def hover(program, node, seconds=5, expect_tip=True):
    """Moves the pointer over the middle of node, in a window given the keyboard focus as a window
    manager would (the toolkit shows tooltips in the active window only), and returns the names of
    the tooltips then shown. Without expect_tip, waits out the tooltip delay for none to show."""
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.process.pid),
                              "--name", "."], capture_output=True, text=True).stdout.split()
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    for window in windows:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        values = dict(line.split("=") for line in geometry.split())
        left, top = int(values["X"]), int(values["Y"])
        if left <= x < left + int(values["WIDTH"]) and top <= y < top + int(values["HEIGHT"]):
            subprocess.run(["xdotool", "windowfocus", "--sync", window])
    subprocess.run(["xdotool", "mousemove", str(x - 1), str(y)])
    subprocess.run(["xdotool", "mousemove", str(x), str(y)])

    def tips():
        return [tip.name for tip in children(program.app) if tip.getRoleName() == "tool tip" and showing(tip)]

    if expect_tip:
        return wait_for(tips, seconds) or []
    wait_for(lambda: not tips(), seconds)
    time.sleep(1.5)  # longer than the toolkit waits before it shows a tooltip
    return tips()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def children(node):
    return [child for child in node if child is not None]


def find_all(root, role=None, name=None, shown_only=True):
    """Every node under root (root included) with the role name and accessible name given."""
    found = []
    stack = [root]
    while stack:
        node = stack.pop()
        if shown_only and node is not root and not showing(node):
            continue
        if (role is None or node.getRoleName() == role) and (name is None or node.name == name):
            found.append(node)
        stack.extend(reversed(children(node)))
    return found


def find(root, role=None, name=None, shown_only=True):
    nodes = find_all(root, role, name, shown_only)
    return nodes[0] if nodes else None


def action_names(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def press(node):
    """Does the node's "Press" action; False when it offers none."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return True
    return False


def relation_targets(node, relation):
    targets = []
    for rel in node.getRelationSet():
        if rel.getRelationType() == relation:
            targets.extend(rel.getTarget(i) for i in range(rel.getNTargets()))
    return targets


def main_window(check, program):
    """The main window, a frame named by its title, once it is on the bus; None when it is not."""
    main = wait_for(lambda: find(program.app, "frame", MAIN_TITLE), 10)
    check.expect(main is not None, "the main window is a frame named %r" % MAIN_TITLE)
    return main


def pressed(node):
    """Whether the button is held down, as it is from a press until its click lands."""
    return node.getState().contains(pyatspi.STATE_PRESSED)


def open_panel(check, main, button, caption):
    """Presses the toolbar button named `button` and returns its panel, named `caption`, once the
    click has landed and the panel is in view; None when it does not come into view. A press is an
    animated click that lands 100 ms later, and the click sets the panel to its start (the colour
    panel's entry emptied): what is done to the panel before would be undone."""
    node = find(main, "push button", button)
    press(node)
    wait_for(lambda: not pressed(node), 5)
    panel = wait_for(lambda: find(main, "panel", caption), 5)
    check.expect(panel is not None, "%r brings the panel %r into view" % (button, caption))
    return panel


def run(check_function):
    """Starts the program named on the command line, runs check_function(check, program), stops it."""
    check = Check()
    program = Program(sys.argv[1])
    try:
        check_function(check, program)
    finally:
        check.expect(program.alive(), "the program is still running at the end")
        program.stop()
    sys.exit(check.finish())
