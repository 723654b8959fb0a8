"""Keys typed in a real terminal reach the program as the PC keys: Backspace
(the terminal's DEL), a lone ESC, arrows, Alt+letter and function keys."""

import os
import shlex

from conffile import write_config
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder, to_menu

ARGS = parse_args()


def start():
    folder = temp_folder("talbrick-keys-")
    write_config(os.path.join(folder, "TEST.CNF"))
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF"}
    return Terminal(shlex.quote(ARGS.talbrick), env=env, cwd=folder)


def input_line(rows):
    """The row under the database name prompt: what the line input shows."""
    at = max(i for i, r in enumerate(rows) if r.startswith("Name of input file"))
    return rows[at + 1]


def test_line_input_keys():
    with start() as term:
        to_menu(term)
        term.text("g")
        term.wait_for("ESC to abort:")
        term.text("ab")
        term.raw("\x7f")                      # Backspace as the terminal sends it
        term.raw("\x1bb")                     # Alt+B: the category Business
        term.raw("\x1b[A")                    # Up: no meaning here, only a beep
        term.raw("\x1bOQ")                    # F2: the same
        term.text("x")
        rows = term.wait_until(lambda r: input_line(r) == "ABUSINESSX",
                               "the typed line")
        term.keys("Escape")                   # a lone ESC aborts
        rows = term.wait_for("*** Command aborted ***")
        term.text("d")
        term.wait_for("bytes of (contiguous) core remaining.")
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_function_key_is_one_unknown_key_and_enter_quits():
    with start() as term:
        to_menu(term)
        term.raw("\x1bOP")                    # F1: one key, no letter
        rows = term.wait_for("What? - hit any key")
        assert rows[7] == PROMPT, rows[7]     # echoing nothing
        term.text(" ")
        # The scan code went with its key: no second "What?".
        term.text("d")
        rows = term.wait_for("bytes of (contiguous) core remaining.")
        assert not any("What?" in r for r in rows), "\n".join(rows)
        term.text("q")
        term.wait_for("Return to DOS (Y/N)? Y")
        term.keys("Enter")                    # Enter takes the default Y
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
