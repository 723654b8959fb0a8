"""The terminal layer as users meet it: output seen before every wait,
scripts on standard input, signals, sizes and the shell of S."""

import os
import shlex
import shutil
import subprocess

from conffile import write_config
from tmuxterm import (MENU_ROWS, PROMPT, Terminal, open_fifo_writer,
                      parse_args, run_tests, temp_folder, to_menu, wait_until)

ARGS = parse_args()

MENU = MENU_ROWS + ["", PROMPT]
BANNER = "TALBRICK - MARVOLAN custom print utility version 3.37"


def start(screenio=0, width=80, height=25, quick=True, job_control=False,
          extra_env=None, **settings):
    """The program on an empty catalogue; `quick` shortens the banner pause."""
    folder = temp_folder("talbrick-term-")
    vidseg = {0: 0, 1: 0xB000, 2: 0xB800}[screenio]
    write_config(os.path.join(folder, "MARVOLAN.CNF"), screenio=screenio,
                 vidseg=vidseg, **settings)
    env = {"TALBRICK_DRIVES": "C=" + folder, "TERM": "xterm"}
    if quick:
        env["MRVLCNF"] = "C:\\MARVOLAN.CNF"
    env.update(extra_env or {})
    return Terminal(shlex.quote(ARGS.talbrick), env=env, cwd=folder,
                    width=width, height=height, job_control=job_control)


def quit_restored(term):
    term.keys("C-q")
    assert term.wait_exit() == 0
    assert term.stty("before") == term.stty("after")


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


def test_interrupt_during_the_banner_pause_restores_the_terminal():
    with start(0, quick=False) as term:
        term.wait_for(BANNER)
        term.signal("INT")
        term.wait_exit()
        assert term.stty("before") == term.stty("after")


def test_broken_pipe_restores_the_terminal():
    with start(2) as term:
        to_menu(term)
        term.signal("PIPE")
        term.wait_exit()
        assert term.stty("before") == term.stty("after")


def test_stop_gives_the_terminal_back_and_continuing_takes_it_again():
    with start(2, job_control=True) as term:
        to_menu(term)
        raw = term.stty_now()
        assert raw != term.stty("before")
        term.signal("TSTP")
        wait_until(term.stopped, "the program to stop")
        assert term.stty_now() == term.stty("before")
        term.record()
        term.resume()
        wait_until(lambda: term.stty_now() == raw, "raw mode again")
        term.wait_recorded(b"\x1b[2J")
        term.wait_until(lambda r: r[:8] == MENU, "the menu again")
        term.text("d")
        term.wait_for("bytes of (contiguous) core remaining.")
        quit_restored(term)


def test_no_colour_is_left_for_the_shell_or_after_quitting():
    # Normal text yellow on blue.
    with start(0, colours=(0, 1, 0, 0, 3, 7, 0, 0, 4, 0, 7, 0)) as term:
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


def scripted(keys, **env):
    """Runs the program on the example catalogue with `keys` on a pipe;
    returns what it wrote."""
    env = dict(os.environ, TALBRICK_DRIVES="C=" + ARGS.examples,
               MRVLCNF="C:\\MARVOLAN.CNF", **env)
    command = [ARGS.talbrick, "C:\\MARVOLAN.CNF", "C:\\MARVOLAN.DIR"]
    done = subprocess.run(command, input=keys, capture_output=True,
                          env=env, cwd=ARGS.examples, timeout=60)
    assert done.returncode == 0, done.returncode
    return done.stdout


def test_keys_from_a_pipe_after_what_still_run():
    # z for What?, x the key it waits for, then d.
    shown = scripted(b"zxd")
    what = shown.find(b"What?")
    stats = shown.find(b"bytes of (contiguous) core remaining.")
    assert 0 <= what < stats, shown


def test_shell_of_s_gets_the_rest_of_the_script():
    shown = scripted(b"secho from-the-shell\nexit\nd", COMSPEC="/bin/bash")
    loading = shown.find(b"Loading secondary copy of COMMAND.COM")
    echoed = shown.find(b"from-the-shell\n")
    stats = shown.find(b"bytes of (contiguous) core remaining.")
    assert 0 <= loading < echoed < stats, shown
    assert b"Unable to load COMMAND.COM" not in shown, shown


def example_bytes(name):
    with open(os.path.join(ARGS.examples, name), "rb") as f:
        return f.read()


def test_banner_and_loading_are_shown_while_the_program_waits():
    folder = temp_folder("talbrick-slow-")
    shutil.copy(os.path.join(ARGS.examples, "MARVOLAN.CNF"), folder)
    os.mkfifo(os.path.join(folder, "SLOW.DIR"))
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\SLOW.DIR'" % shlex.quote(ARGS.talbrick)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\MARVOLAN.CNF"}
    with Terminal(command, env=env) as term:
        # The banner stands on the screen while the database is not yet there.
        term.wait_for("TALBRICK - MARVOLAN custom print utility version 3.37")
        database = example_bytes("MARVOLAN.DIR")
        fd = open_fifo_writer(os.path.join(folder, "SLOW.DIR"))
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
