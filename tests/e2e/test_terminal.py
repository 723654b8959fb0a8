"""The terminal as users meet it: the menu in the same cells at every size,
a notice while the terminal is too small, and output seen before every
wait."""

import functools
import os
import shlex
import shutil

import emptycat
from emptycat import quit_restored
from tmuxterm import (MENU, PROMPT, Terminal, parse_args, run_tests,
                      temp_folder, to_menu)

ARGS = parse_args()

start = functools.partial(emptycat.start, ARGS.talbrick)


def test_menu_stands_in_the_same_cells_at_every_size():
    for width, height in [(100, 30), (80, 24), (80, 25)]:
        with start(2, width, height) as term:
            rows = to_menu(term)
            assert rows[:8] == MENU, (width, height, "\n".join(rows))
            term.text("z")
            rows = term.wait_for("What? - hit any key")
            assert rows[9] == "What? - hit any key", (width, height, rows[9])
            assert all(r == "" for r in rows[10:]), (width, height, "\n".join(rows))
            term.text(" ")
            term.record()
            term.resize(90, 28)
            # A resize draws the screen afresh.
            term.wait_recorded(b"\x1b[2J")
            rows = term.wait_until(lambda r: r[:8] == MENU, "the menu again")
            assert all(r == "" for r in rows[8:]), "\n".join(rows)
            quit_restored(term)


def test_too_small_terminal_gets_a_notice_until_resized():
    with start(0) as term:
        to_menu(term)
        term.resize(60, 20)
        term.wait_for("Terminal is 60x20; TALBRICK needs at least 80x10")
        term.text("d")                        # keys meanwhile are dropped
        term.resize(80, 9)
        term.wait_for("Terminal is 80x9; TALBRICK needs at least 80x10")
        term.resize(80, 25)
        rows = term.wait_until(lambda r: r[:8] == MENU, "the menu again")
        assert all(r == "" for r in rows[8:]), "\n".join(rows)
        term.resize(70, 25)
        term.wait_for("Terminal is 70x25; TALBRICK needs at least 80x10")
        quit_restored(term)                   # Ctrl-Q still quits


def example_bytes(name):
    with open(os.path.join(ARGS.examples, name), "rb") as f:
        return f.read()


def test_banner_and_loading_are_shown_while_the_program_waits():
    folder = temp_folder("talbrick-slow-")
    shutil.copy(os.path.join(ARGS.examples, "MARVOLAN.CNF"), folder)
    os.mkfifo(os.path.join(folder, "SLOW.DIR"))
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\SLOW.DIR'" % shlex.quote(ARGS.talbrick)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\MARVOLAN.CNF"}
    # A FIFO is read only while a writer holds it open: this one from the
    # start, never blocking.
    fd = os.open(os.path.join(folder, "SLOW.DIR"), os.O_RDWR)
    with Terminal(command, env=env) as term:
        # The banner stands on the screen while the database is not yet there.
        term.wait_for("TALBRICK - MARVOLAN custom print utility version 3.37")
        database = example_bytes("MARVOLAN.DIR")
        try:
            os.write(fd, database[:len(database) // 2])
            rows = term.wait_for(r"Loading from C:\SLOW.DIR...")
            assert not any("Ready" in r for r in rows), "\n".join(rows)
            os.write(fd, database[len(database) // 2:])
        finally:
            os.close(fd)
        term.wait_for(PROMPT)
        term.text("d")
        term.wait_for("      1507  files          (3000 max)")
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
