"""Signals from outside: SIGINT in the start-up pause ends the program and
at the menu does not, SIGTERM and SIGPIPE leave the terminal as it was,
SIGTSTP gives it back and continuing takes it again."""

import functools

import emptycat
from emptycat import quit_restored
from tmuxterm import MENU, parse_args, run_tests, to_menu, wait_until

ARGS = parse_args()

BANNER = "TALBRICK - MARVOLAN custom print utility version 3.37"
start = functools.partial(emptycat.start, ARGS.talbrick)


def test_interrupt_during_the_banner_pause_restores_the_terminal():
    with start(0, quick=False) as term:
        term.wait_for(BANNER)
        term.signal("INT")
        term.wait_exit()
        assert term.stty("before") == term.stty("after")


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


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
