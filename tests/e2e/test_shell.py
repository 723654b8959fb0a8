"""The shell of S: it starts without the program's colours and the
program's own come back after it, a shell that cannot start gets a notice,
and one whose last command failed is no failure."""

import functools
import re
import shlex

import emptycat
from emptycat import quit_restored
from tmuxterm import MENU, PROMPT, parse_args, run_tests, temp_folder, to_menu

ARGS = parse_args()

start = functools.partial(emptycat.start, ARGS.talbrick)

# Normal text yellow on blue.
YELLOW_ON_BLUE = (0, 1, 0, 0, 3, 7, 0, 0, 4, 0, 7, 0)
CLEAR = b"\x1b[H\x1b[2J"
SGR = re.compile(rb"\x1b\[[0-9;]*m")


def colours_before(sent, at):
    """The last attribute sequence sent before the offset `at`, or None."""
    found = [m.group() for m in SGR.finditer(sent, 0, at)]
    return found[-1] if found else None


def test_colours_are_set_before_the_first_clear_and_after_the_shell():
    with start(0, colours=YELLOW_ON_BLUE) as term:
        to_menu(term)
        sent = term.recorded()
        # Before the file is read: the built-in white on black.
        assert colours_before(sent, sent.find(CLEAR)) == b"\x1b[0;37;40m", sent
        menu = sent.rfind(CLEAR, 0, sent.find(b"Options: "))
        assert colours_before(sent, menu) == b"\x1b[0;33;44m", sent
        term.text("s")
        term.wait_for("Loading secondary copy of COMMAND.COM")
        term.record()
        term.text("exit\n")
        term.wait_for(PROMPT)
        sent = term.recorded()
        assert colours_before(sent, sent.find(CLEAR)) == b"\x1b[0;33;44m", sent
        quit_restored(term)


def test_no_colour_is_left_for_the_shell_or_after_quitting():
    with start(0, colours=YELLOW_ON_BLUE) as term:
        to_menu(term)
        assert "44m" in term.screen_with_attributes()
        term.text("s")
        term.wait_for("Loading secondary copy of COMMAND.COM")
        shown = term.screen_with_attributes()
        assert "44m" not in shown and "43m" not in shown, repr(shown)
        term.text("exit\n")
        term.wait_for(PROMPT)
        term.record()
        quit_restored(term)
        # The last clear of the screen is done in plain attributes.
        sent = term.wait_recorded(b"\x1b[H\x1b[2J")
        clear = sent.rfind(b"\x1b[H\x1b[2J")
        assert sent.rfind(b"44m") < sent.rfind(b"\x1b[0m", 0, clear), sent


def test_shell_notice_stays_on_the_direct_video_screen():
    with start(2, extra_env={"COMSPEC": "/no/such/shell"}) as term:
        to_menu(term)
        term.text("s")
        rows = term.wait_for("Unable to load COMMAND.COM - hit any key")
        assert rows[0] == ("Loading secondary copy of COMMAND.COM, "
                           "type EXIT to return to TALBRICK"), "\n".join(rows)
        assert rows[24].startswith("Unable to load COMMAND.COM"), rows[24]
        term.text(" ")
        term.wait_until(lambda r: r[:8] == MENU, "the menu again")
        quit_restored(term)


def test_shell_whose_last_command_failed_is_no_failure():
    folder = temp_folder("talbrick-shell-")
    with start(0) as term:
        to_menu(term)
        term.text("s")
        term.wait_for("Loading secondary copy of COMMAND.COM")
        term.text("cd %s && no-such-command-here\n" % shlex.quote(folder))
        term.wait_for("not found")
        term.text("exit\n")
        rows = term.wait_until(lambda r: r[:8] == MENU, "the menu again")
        assert not any("Unable to load" in r for r in rows), "\n".join(rows)
        quit_restored(term)


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
