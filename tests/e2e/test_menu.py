"""The program started in a terminal: banner, menu, expert mode,
statistics, quitting, and how it treats its terminal, in both the DOS-calls
and the direct-video screen methods; a clock never set."""

import functools
import re

import emptycat
from emptycat import quit_restored
from tmuxterm import MENU_ROWS, PROMPT, faketime, parse_args, run_tests, to_menu

ARGS = parse_args()

start = functools.partial(emptycat.start, ARGS.talbrick)


def check_menu_session(screenio):
    with start(screenio) as term:
        rows = to_menu(term)
        assert rows[0:6] == MENU_ROWS, "\n".join(rows[0:8])
        assert rows[6] == "" and rows[7] == PROMPT, rows[7]

        term.text("x")
        rows = term.wait_until(lambda r: r[0] == PROMPT, "expert prompt")
        assert all(r == "" for r in rows[1:]), "\n".join(rows)
        term.text("X")
        rows = term.wait_until(lambda r: r[0:6] == MENU_ROWS, "menu again")
        assert rows[7] == PROMPT

        term.text("d")
        rows = term.wait_for("bytes of (contiguous) core remaining.")
        # The next pass of the menu has already erased the echo of the key.
        assert rows[7] == PROMPT, rows[7]
        assert rows[8] == "", rows[8]
        assert rows[9] == "         0  files          (3000 max)", rows[9]
        assert rows[10] == "         1  subdirectories (600 max)", rows[10]
        assert rows[11] == "         0  disks          (300 max)", rows[11]

        term.text("z")
        rows = term.wait_for("What? - hit any key")
        assert not any("files" in r for r in rows[8:]), "\n".join(rows)
        term.text(" ")
        quit_restored(term)


def test_menu_with_dos_calls():
    check_menu_session(0)


def test_menu_with_direct_video():
    check_menu_session(2)


def test_command_letters_are_highlighted():
    with start(0) as term:
        to_menu(term)
        first = term.screen_with_attributes().split("\n")[0]
        assert re.search(r"- \x1b\[1m(\x1b\[[0-9;]*m)*1-9\x1b\[0m", first), repr(first)
        term.keys("C-q")
        term.wait_exit()


def test_clock_before_1988_asks_first():
    # The sanitizer runtime of the test build must not mind the preload.
    env = {"ASAN_OPTIONS": "verify_asan_link_order=0"}
    with start(0, extra_env=env, prefix=faketime("-40y")) as term:
        rows = term.wait_for("Do you want to continue (Y/N)? ")
        assert "You have not initialized the date properly.  The incorrect" in rows
        assert "date will be printed in the title if you print the database." in rows
        term.text("n")
        term.wait_exit()
        assert not any("onfiguration" in r for r in term.screen())


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
