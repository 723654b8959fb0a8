"""Extended keys at one-key questions: each is one key that is no letter,
echoing nothing, so the question's rule for other keys applies, and its
scan code never answers it (Right is not "M", F10 not "D", Up not "H")."""

import os
import shlex

from conffile import write_config
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder, to_menu

ARGS = parse_args()

# The key, as the terminal sends it, and the letter its scan code is.
KEYS = [
    ("Right", "\x1b[C", "M"), ("F10", "\x1b[21~", "D"), ("F9", "\x1b[20~", "C"),
    ("Up", "\x1b[A", "H"), ("Home", "\x1b[H", "G"), ("Alt+M", "\x1bm", "2"),
]

DRIVE = "Enter first disk drive to be used for diskette indexing?"
SCREEN_IO = "Screen I/O: D=Dos calls, M=Monochrome, C=Color graphics adaptor:"
# The questions between the two, each kept with Enter.
BETWEEN = 25


def start():
    folder = temp_folder("talbrick-extkeys-")
    write_config(os.path.join(folder, "TEST.CNF"))
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF", "TERM": "xterm"}
    return Terminal(shlex.quote(ARGS.talbrick), env=env, cwd=folder)


def count(rows, text):
    return sum(r.startswith(text) for r in rows)


def asked_again(term, question, after):
    """Each key asks `question` once more; the row where it was asked
    shows nothing after it."""
    for name, key, letter in KEYS:
        asked = count(term.screen(), question)
        term.raw(key)
        rows = term.wait_until(lambda rows: count(rows, question) == asked + 1,
                               "%r asked again after %s" % (question, name))
        last = max(i for i, r in enumerate(rows) if r.startswith(question))
        previous = max(i for i, r in enumerate(rows[:last]) if r.startswith(question))
        assert rows[previous] == question, (name, rows[previous])
        assert rows[previous + 1:last] == after, (name, letter, rows[previous + 1:last])


def test_extended_keys_at_the_drive_and_screen_io_questions():
    with start() as term:
        to_menu(term)
        term.text("o")
        term.wait_for("Do you want to make any changes or read in a configuration file?")
        term.text("y")
        term.wait_for("Read a configuration file?")
        term.text("n")
        term.wait_for(DRIVE)
        asked_again(term, DRIVE, ["", "Must be a letter"])
        term.text("a")
        term.wait_for("Enter second disk drive")
        term.text("b")
        for _ in range(BETWEEN):
            term.keys("Enter")
        term.wait_for(SCREEN_IO)
        asked_again(term, SCREEN_IO, [])
        term.text("d")
        term.wait_for("Want raw mode (faster screen I/O)?")
        term.keys("Enter")
        term.wait_for("Do you want to change the screen colors?")
        term.keys("Enter")
        rows = term.wait_for("Do you want to make any changes or read in a configuration file?")
        assert "  Screen I/O uses DOS calls" in rows, "\n".join(rows)
        assert "  Disks to be indexed will be read alternately from drive(s) A and B" in rows, "\n".join(rows)
        term.text("n")
        term.wait_for("Do you want to save configuration info?")
        term.text("n")
        term.wait_for(PROMPT)
        term.keys("C-q")
        assert term.wait_exit() == 0
        assert term.stty("before") == term.stty("after")


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
