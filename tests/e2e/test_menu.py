"""The program started in a terminal: banner, menu, expert mode,
statistics, quitting, and how it treats its terminal, in both the DOS-calls
and the direct-video screen methods."""

import os
import re
import shlex
import subprocess

from conffile import write_config
from tmuxterm import (MENU_ROWS, PROMPT, Terminal, parse_args, run_tests,
                      temp_folder, to_menu)

ARGS = parse_args()


def start(screenio=0, extra_env=None, prefix=""):
    folder = temp_folder("talbrick-menu-")
    vidseg = {0: 0, 1: 0xB000, 2: 0xB800}[screenio]
    write_config(os.path.join(folder, "TEST.CNF"), screenio=screenio,
                 vidseg=vidseg)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF",
           "TERM": "xterm"}
    env.update(extra_env or {})
    command = prefix + shlex.quote(ARGS.talbrick)
    return Terminal(command, env=env, cwd=folder)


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
        term.keys("C-q")
        status = term.wait_exit()
        assert status == 0, status
        assert term.stty("before") == term.stty("after"), (
            term.stty("before"), term.stty("after"))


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


def test_closed_input_ends_the_program():
    folder = temp_folder("talbrick-eof-")
    write_config(os.path.join(folder, "TEST.CNF"))
    env = dict(os.environ, TALBRICK_DRIVES="C=" + folder,
               MRVLCNF="C:\\TEST.CNF")
    done = subprocess.run([ARGS.talbrick], stdin=subprocess.DEVNULL,
                          capture_output=True, env=env, timeout=60)
    assert done.returncode == 0, done.returncode
    assert b"Name of input file" in done.stdout


def test_interrupt_does_not_end_the_program():
    with start(0) as term:
        to_menu(term)
        term.signal("INT")
        term.text("d")
        term.wait_for("bytes of (contiguous) core remaining.")
        assert term.running()
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_terminate_signal_restores_the_terminal():
    with start(2) as term:
        to_menu(term)
        term.signal("TERM")
        term.wait_exit()
        assert term.stty("before") == term.stty("after"), (
            term.stty("before"), term.stty("after"))


def test_clock_before_1988_asks_first():
    # The sanitizer runtime of the test build must not mind the preload.
    env = {"ASAN_OPTIONS": "verify_asan_link_order=0"}
    with start(0, extra_env=env, prefix="faketime -f -40y ") as term:
        rows = term.wait_for("Do you want to continue (Y/N)? ")
        assert "You have not initialized the date properly.  The incorrect" in rows
        assert "date will be printed in the title if you print the database." in rows
        term.text("n")
        term.wait_exit()
        assert not any("onfiguration" in r for r in term.screen())


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
