"""Reads the card drawer's window through AT-SPI as a screen reader does and
drives it by the same means: it reads the tree, sets the count through the
spin button, presses buttons through their actions and listens to the events
that a screen reader speaks from. Events are received in libatspi's own main
loop, with its cache on, as a screen reader receives them.

Prints the tree after a draw of five cards and the events heard after that
draw and after a Shuffle; exits 1 with the reason on the first failed check.
"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Quillmere Card Drawer"
WAIT_SECONDS = 10
WHOLE_RUN_SECONDS = 40
CARD_NAME = re.compile(r"^(Black joker|Red joker|(Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King|Ace)"
                       r" of (clubs|diamonds|hearts|spades))$")
# Registered in this order: the value changes last, so that once the program
# sends one it knows of every listener.
HEARD = ("object:state-changed:showing", "object:property-change:accessible-name",
         "object:property-change:accessible-description", "object:children-changed",
         "object:property-change:accessible-value")


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


class Wait:
    """A step of the scenario waits until `ready` gives something true, which
    the step receives."""

    def __init__(self, what, ready, seconds=WAIT_SECONDS):
        self.what = what
        self.ready = ready
        self.seconds = seconds
        self.deadline = time.monotonic() + seconds


class Heard:
    """One event as the listener received it, with the source's name and role
    read at that moment, as a screen reader reads them."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.source = event.source
        try:
            self.role = event.source.getRoleName()
            self.name = event.source.name
            self.description = event.source.description
        except Exception as error:  # the source may be gone already
            self.role, self.name, self.description = "?", "<%s>" % error, ""
        try:
            self.value = event.source.queryValue().currentValue if self.type.endswith("accessible-value") else None
        except NotImplementedError:
            self.value = None

    def __str__(self):
        text = "%s(%d) from %s %r" % (self.type, self.detail1, self.role, self.name)
        if self.type.endswith("accessible-description"):
            text += ", description %r" % self.description
        if self.value is not None:
            text += ", value %g" % self.value
        return text

    def spoken_notification(self):
        """The text a screen reader speaks for a notification that shows."""
        if self.type == "object:state-changed:showing" and self.detail1 == 1 and self.role == "notification":
            return self.name
        return None


class Runner:
    """Runs a scenario, a generator of Waits, inside libatspi's main loop."""

    def __init__(self):
        self.heard = []
        self.failure = None
        self.listening = False

    def listen(self, event):
        self.heard.append(Heard(event))

    def run(self, scenario):
        self.scenario = scenario
        self.wait = None
        GLib.timeout_add(20, self.tick)
        GLib.timeout_add_seconds(WHOLE_RUN_SECONDS, self.give_up)
        self.advance(lambda: next(self.scenario))
        pyatspi.Registry.start(gil=False)
        if self.listening:
            pyatspi.Registry.deregisterEventListener(self.listen, *HEARD)
        return self.failure

    def start_listening(self):
        """Registers the listeners. A program hears of listeners registered
        after it came on the bus; of those registered while it was starting it
        may only know some, or none."""
        pyatspi.Registry.registerEventListener(self.listen, *HEARD)
        self.listening = True

    def advance(self, step):
        try:
            self.wait = step()
        except StopIteration:
            self.stop()
        except Exception as error:
            self.stop(error)

    def tick(self):
        if self.wait is None:
            return False
        try:
            result = self.wait.ready()
        except Exception as error:
            self.advance(lambda failure=error: self.scenario.throw(failure))
            return self.wait is not None
        if result:
            self.advance(lambda: self.scenario.send(result))
        elif time.monotonic() > self.wait.deadline:
            failure = CheckFailed("nothing within %d seconds: %s" % (self.wait.seconds, self.wait.what))
            self.advance(lambda: self.scenario.throw(failure))
        return self.wait is not None

    def give_up(self):
        self.stop(CheckFailed("the run took longer than %d seconds" % WHOLE_RUN_SECONDS))
        return False

    def stop(self, failure=None):
        if failure is not None and self.failure is None:
            self.failure = failure
        self.wait = None
        pyatspi.Registry.stop()


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == TITLE:
            return app
    return None


def children(accessible):
    return [child for child in accessible if child is not None]


def child_by(parent, role, name=None):
    for child in children(parent):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
    return None


def the(parent, role, name=None):
    found = child_by(parent, role, name)
    check(found is not None, "no %s %s in %s %r" % (role, repr(name) if name else "", parent.getRoleName(),
                                                    parent.name))
    return found


def showing(accessible):
    """The accessible while it shows, else None."""
    if accessible is None or not accessible.getState().contains(pyatspi.STATE_SHOWING):
        return None
    return accessible


def descendants(accessible, role):
    return pyatspi.findAllDescendants(accessible, lambda found: found.getRoleName() == role)


def press(button):
    action = button.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check("Press" in names, "%r offers no Press action, only %r" % (button.name, names))
    action.doAction(names.index("Press"))


def dump(accessible, depth=0):
    line = "%s%s %r" % ("  " * depth, accessible.getRoleName(), accessible.name)
    if accessible.description:
        line += " (description %r)" % accessible.description
    try:
        value = accessible.queryValue()
        line += " value %g in %g..%g" % (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        pass
    lines = [line]
    for child in children(accessible):
        lines += dump(child, depth + 1)
    return lines


def read_by_runs(text_object):
    """The text as a screen reader reads it: attribute run after attribute run."""
    text = text_object.queryText()
    read, offset = "", 0
    while offset < text.characterCount:
        _, start, end = text.getAttributeRun(offset, False)
        read += text.getText(max(start, offset), end)
        offset = max(end, offset + 1)
    return read


def card_images(frame):
    return [child.name for child in children(frame) if child.getRoleName() == "image"]


class Scenario:
    def __init__(self, runner):
        self.runner = runner
        self.mark = 0

    def since_mark(self):
        return self.runner.heard[self.mark:]

    def set_mark(self):
        self.mark = len(self.runner.heard)

    def announcement(self, what):
        """Waits for a notification to show after the mark; gives its text."""
        def ready():
            spoken = [heard.spoken_notification() for heard in self.since_mark()]
            return next((text for text in spoken if text is not None), None)
        return Wait("an announcement " + what, ready)

    def heard_since_mark(self, event_type, source_name):
        return [h for h in self.since_mark() if h.type.startswith(event_type) and h.name == source_name]

    def steps(self):
        app = yield Wait("the program on the AT-SPI bus", find_application, 20)
        self.runner.start_listening()
        frame = yield Wait("its window", lambda: child_by(app, "frame", TITLE))

        spin = the(frame, "spin button")
        count_field = the(frame, "text", "Cards to draw")
        the(frame, "label", "Cards to draw")
        value = spin.queryValue()
        check((value.currentValue, value.minimumValue, value.maximumValue) == (1, 1, 54),
              "spin button value %g in %g..%g, not 1 in 1..54"
              % (value.currentValue, value.minimumValue, value.maximumValue))
        check(card_images(frame) == [], "empty card slots in the tree: %r" % card_images(frame))
        check(child_by(frame, "scroll bar") is None, "the hidden scroll bar is in the tree")
        draw = the(frame, "push button", "Draw")
        check(draw.description == "Main deck: 54 cards left, in shuffled order. The next draw deals from them.",
              "Draw describes %r" % draw.description)

        # The program sends only the events that someone listens to, and learns
        # of new listeners in its own time: step the count until a change is
        # heard, and it knows of them all.
        stepped_at = []

        def stepped_and_heard():
            if self.heard_since_mark("object:property-change:accessible-value", spin.name):
                return True
            if not stepped_at or time.monotonic() - stepped_at[-1] > 0.5:
                value.currentValue = 2 if len(stepped_at) % 2 == 0 else 1
                stepped_at.append(time.monotonic())
            return False
        self.set_mark()
        yield Wait("the program to send events", stepped_and_heard)

        # The count through the spin button, as a screen reader user sets it.
        self.set_mark()
        value.currentValue = 5
        yield Wait("the spin button's value change",
                   lambda: self.heard_since_mark("object:property-change:accessible-value", spin.name))
        check(count_field.queryText().getText(0, -1) == "5", "the count field does not show 5")
        check(read_by_runs(count_field) == "5", "read run by run, the count field holds %r"
              % read_by_runs(count_field))
        check(spin.queryValue().currentValue == 5, "the spin button's value is not 5")

        self.set_mark()
        press(draw)
        spoken = yield self.announcement("after Draw")
        shown = card_images(frame)
        check(len(shown) == 5 and all(CARD_NAME.match(name) for name in shown),
              "after a draw of 5 the images are %r" % shown)
        check(spoken == "5 cards from the main deck: " + ", ".join(shown),
              "after a draw of 5 it announced %r, with %r shown" % (spoken, shown))
        yield Wait("Draw's new description",
                   lambda: self.heard_since_mark("object:property-change:accessible-description", "Draw"))
        check(draw.description == "Main deck (on screen): 49 cards left, in shuffled order. The next draw deals from "
              "them.", "after the draw Draw describes %r" % draw.description)
        print("== The tree after a draw of 5 cards ==")
        print("\n".join(dump(app)))
        print("== Heard after the draw ==")
        print("\n".join(str(heard) for heard in self.since_mark()))

        self.set_mark()
        press(the(frame, "push button", "Shuffle"))
        spoken = yield self.announcement("after Shuffle")
        check(spoken == "The main deck was shuffled", "after Shuffle it announced %r" % spoken)
        yield Wait("Draw's description after the shuffle",
                   lambda: self.heard_since_mark("object:property-change:accessible-description", "Draw"))
        check(draw.description == "Main deck (on screen): 54 cards left, in shuffled order. The next draw deals from "
              "them.", "after Shuffle Draw describes %r" % draw.description)
        check(card_images(frame) == shown, "Shuffle changed the shown cards")
        print("== Heard after Shuffle ==")
        print("\n".join(str(heard) for heard in self.since_mark()))

        # More cards than the slots hold: the scroll bar comes, named and described.
        value.currentValue = 20
        self.set_mark()
        press(draw)
        spoken = yield self.announcement("after a draw of 20")
        shown = card_images(frame)
        check(len(shown) == 12, "after a draw of 20 the images are %r" % shown)
        check(spoken == "20 cards from the main deck, showing cards 1 to 12: " + ", ".join(shown),
              "after a draw of 20 it announced %r, with %r shown" % (spoken, shown))
        bar = the(frame, "scroll bar", "Shown cards")
        check(bar.description == "cards 1 to 12 of 20", "the scroll bar describes %r" % bar.description)
        self.set_mark()
        bar.queryValue().currentValue = 3
        spoken = yield self.announcement("after scrolling")
        shown = card_images(frame)
        # The three cards that came into view at the bottom, then the position.
        check(spoken == ", ".join(shown[9:]) + ". Cards 4 to 15 of 20",
              "after scrolling it announced %r, with %r shown" % (spoken, shown))
        check(bar.description == "cards 4 to 15 of 20", "the scrolled bar describes %r" % bar.description)
        print("== Heard after scrolling to position 3 ==")
        print("\n".join(str(heard) for heard in self.since_mark()))

        # Evaluate hand shows the same hand from the top: only that is said
        # before the result box.
        self.set_mark()
        press(the(frame, "push button", "Evaluate hand"))
        spoken = yield self.announcement("after Evaluate hand")
        check(spoken == "Back to cards 1 to 12 of 20", "after Evaluate hand it announced %r" % spoken)
        alert = yield Wait("the evaluation's message box", lambda: child_by(app, "alert"))
        check(alert.name == "Evaluation result", "the message box is named %r" % alert.name)
        press(descendants(alert, "push button")[0])
        yield Wait("the message box to close", lambda: child_by(app, "alert") is None)

        # Fewer cards again: the slots they leave empty and the scroll bar leave the tree.
        value.currentValue = 2
        self.set_mark()
        press(draw)
        spoken = yield self.announcement("after a draw of 2")
        shown = card_images(frame)
        check(len(shown) == 2 and spoken == "2 cards from the main deck: " + ", ".join(shown),
              "after a draw of 2 it announced %r, with %r shown" % (spoken, shown))
        check(child_by(frame, "scroll bar") is None, "the scroll bar stays in the tree after a draw of 2")
        check(len([h for h in self.since_mark() if h.type == "object:children-changed:remove"]) == 11,
              "no removal heard for each of the ten slots and the scroll bar that went")

        # A message box is an alert with its text.
        count_field.queryEditableText().setTextContents("0")
        press(draw)
        alert = yield Wait("the invalid-count message box", lambda: child_by(app, "alert"))
        check(alert.name == "Error while drawing cards", "the message box is named %r" % alert.name)
        labels = [label.name for label in descendants(alert, "label")]
        check("Invalid number of cards to draw" in labels, "the message box shows %r" % labels)
        ok = descendants(alert, "push button")
        check([button.name for button in ok] == ["OK"], "the message box's buttons are %r" % ok)
        press(ok[0])
        yield Wait("the message box to close", lambda: child_by(app, "alert") is None)
        check(count_field.queryText().getText(0, -1) == "1", "the count field was not reset to 1")

        # The About box's read-only fields say what they hold.
        press(the(frame, "push button", "About..."))
        about = yield Wait("the About box", lambda: showing(child_by(app, "dialog", "About...")))
        fields = sorted(child.name for child in children(about) if child.getRoleName() == "text")
        check(fields == ["Author's e-mail address", "Author's web site", "Card artist's web site",
                         "Publisher's web site"], "the About box's fields are named %r" % fields)
        # A screen reader reads a dialog's labels that stand on their own, and
        # only when there are none its description: each label is tied to
        # another, and the description holds what every label says.
        labels = [child for child in children(about) if child.getRoleName() == "label" and child.name]
        loose = [label.name for label in labels if not label.getRelationSet()]
        check(loose == [], "labels standing on their own in the About box: %r" % loose)
        missing = [label.name for label in labels if label.name.strip() not in about.description]
        check(missing == [], "the About box's description %r lacks %r" % (about.description, missing))
        press(the(about, "push button", "OK"))
        yield Wait("the About box to close", lambda: showing(about) is None)


def main():
    runner = Runner()
    failure = runner.run(Scenario(runner).steps())
    if failure is not None:
        print("== Heard ==", file=sys.stderr)
        print("\n".join(str(heard) for heard in runner.heard), file=sys.stderr)
        print("FAILED: %s" % failure, file=sys.stderr)
        return 1
    print("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
