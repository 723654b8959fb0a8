"""Menu O on the built program: a changed configuration saved and read
back, a first run without a configuration file (which names the database
it did not load), new limits with a database in core, and leaving at the
out-of-memory question."""

import os
import shlex
import shutil
import subprocess

from conffile import config_bytes, write_config
from tmuxterm import MENU, NAME_PROMPT, PROMPT, Terminal, parse_args, run_tests, temp_folder, to_menu

ARGS = parse_args()

CHANGES = "Do you want to make any changes or read in a configuration file?"
SAVE = "Do you want to save configuration info?"

# The questions in the order asked while time and one-line printing are on,
# and the answer that keeps each value.
QUESTIONS = [
    ("Enter first disk drive", "a"), ("Enter second disk drive", "a"),
    ("Enter max number of files", "Enter"),
    ("Enter max number of subdirectories", "Enter"),
    ("Enter max number of disks", "Enter"),
    ("Do you want to extract info from .ARC files?", "Enter"),
    ("Do you want to create .BAK files?", "Enter"),
    ("Enter printer width (columns)", "Enter"),
    ("Enter (printable) lines per page on printer", "Enter"),
    ("Enter number of spaces for left margin", "Enter"),
    ("Print all info on the same line if possible?", "Enter"),
    ("Truncate long lines?", "Enter"), ("Pause at end of page?", "Enter"),
    ("Flag duplicate file names?", "Enter"), ("Print file sizes?", "Enter"),
    ("Print file update dates?", "Enter"), ("Include time?", "Enter"),
    ("Include seconds?", "Enter"), ("Print volume name?", "Enter"),
    ("Print subdirectory names?", "Enter"),
    ("Print .ARC file name for members of .ARC file?", "Enter"),
    ("Print comments?", "Enter"), ("Print categories?", "Enter"),
    ("Date style, 0=mm/dd/yy", "Enter"),
    ("Start in expert mode (menu display off)?", "Enter"),
    ("PF key layout matching IBM PC?", "Enter"),
    ("Do you want to change the exception list?", "Enter"),
    ("Screen I/O: D=Dos calls, M=Monochrome, C=Color graphics adaptor:", "d"),
    ("Want raw mode (faster screen I/O)?", "Enter"),
    ("Do you want to change the screen colors?", "Enter"),
]


def start(folder, env=None, args=""):
    """The program with drive C the folder, started in it; MRVLCNF names
    the default configuration file unless `env` names another."""
    all_env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "MARVOLAN.CNF"}
    all_env.update(env or {})
    return Terminal(shlex.quote(ARGS.talbrick) + args, env=all_env, cwd=folder)


def say(term, keys):
    """A tmux key name ("Enter"), one key ("y"), or a line ("132\\n")."""
    if keys.endswith("\n"):
        term.text(keys[:-1])
        term.keys("Enter")
    elif keys in ("Enter", "Escape"):
        term.keys(keys)
    else:
        term.text(keys)


def answer_questions(term, answers):
    """Goes through the list; `answers` maps a prompt to what is typed
    there (each item waited for in turn: a prompt, or a callable)."""
    term.wait_for(CHANGES)
    term.text("y")
    term.wait_for("Read a configuration file?")
    term.text("n")
    for prompt, keep in QUESTIONS:
        term.wait_for(prompt)
        steps = answers.get(prompt, [keep])
        for step in steps:
            if callable(step):
                step(term)
            else:
                say(term, step)


def filespec_prompt(count):
    """Waits until the count-th "Filespec: " prompt stands on the screen."""
    def wait(term):
        term.wait_until(lambda rows: sum(r.startswith("Filespec:") for r in rows) >= count,
                        "Filespec prompt %d" % count)
    return wait


def leave(term, erase=None, save_as=None):
    """N to the changes question, then the erase and save questions."""
    term.wait_for(CHANGES)
    term.text("n")
    if erase is not None:
        term.wait_for("Do you want to erase data in core?")
        term.text(erase)
    term.wait_for(SAVE)
    if save_as is None:
        term.text("n")
        return
    term.text("y")
    term.wait_for("Enter configuration file name (default is ")
    say(term, save_as)


def statistics(term):
    term.text("d")
    rows = term.wait_for("bytes of (contiguous) core remaining.")
    at = max(i for i, r in enumerate(rows) if "bytes of (contiguous) core" in r)
    return rows[at - 3:at]


def test_changes_are_saved_and_read_back():
    folder = temp_folder("talbrick-config-")
    write_config(os.path.join(folder, "TEST.CNF"))
    with start(folder, {"MRVLCNF": "C:\\TEST.CNF"}) as term:
        to_menu(term)
        term.text("o")
        answer_questions(term, {
            "Enter printer width (columns)": ["132\n"],
            "Date style, 0=mm/dd/yy": ["1\n"],
            "Do you want to change the exception list?": [
                "y", filespec_prompt(1), "*.bak\n", filespec_prompt(2), "temp.*\n",
                filespec_prompt(3), "Enter"],
        })
        leave(term, save_as="new\n")
        term.wait_for(PROMPT)
        term.keys("C-q")
        assert term.wait_exit() == 0
    with open(os.path.join(folder, "NEW.CNF"), "rb") as f:
        saved = f.read()
    assert saved == config_bytes(prwidth=132, datestyle=1,
                                 exceptions=(("*", "BAK"), ("TEMP", "*"))), saved
    with start(folder, {"MRVLCNF": "C:\\NEW.CNF"}) as term:
        to_menu(term)
        term.text("o")
        rows = term.wait_for(CHANGES)
        for line in ["  Printer is 132 columns wide with 60 printable lines per page",
                     "  Dates are printed as dd/mm/yy",
                     "  Exceptions list: *.BAK  TEMP.*"]:
            assert line in rows, "\n".join(rows)
        leave(term)
        term.wait_for(PROMPT)
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_a_file_another_program_saved_since_start_up_is_replaced_only_with_a_y():
    folder = temp_folder("talbrick-config-")
    path = os.path.join(folder, "TEST.CNF")
    write_config(path)
    theirs = config_bytes(prwidth=100)
    with start(folder, {"MRVLCNF": "C:\\TEST.CNF"}) as term:
        to_menu(term)
        with open(path, "wb") as f:   # the indexing program's save
            f.write(theirs)
        for answer in "ny":
            term.text("o")
            leave(term, save_as="Enter")
            term.wait_for("C:\\TEST.CNF changed by another program, replace it (Y/N)?")
            term.text(answer)
            term.wait_for(PROMPT)
            with open(path, "rb") as f:
                kept = f.read()
            assert (kept == theirs) == (answer == "n"), kept
        assert kept == config_bytes(), kept
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_first_run_sets_up_the_program_without_a_database():
    folder = temp_folder("talbrick-first-")
    with start(folder) as term:
        rows = term.wait_for("Configuration file MARVOLAN.CNF not found, configuration unchanged - hit any key")
        term.text(" ")
        rows = term.wait_for(CHANGES)
        assert any("not found" in r for r in rows), "\n".join(rows)
        assert "Current configuration info:" in rows, "\n".join(rows)
        assert "  Limit of   3000 files" in rows, "\n".join(rows)
        leave(term)
        rows = term.wait_for(PROMPT)
        assert statistics(term) == ["         0  files          (3000 max)",
                                    "         1  subdirectories (600 max)",
                                    "         0  disks          (300 max)"]
        term.text("g")
        term.wait_for(NAME_PROMPT)
        term.keys("Escape")
        term.wait_for("*** Command aborted ***")
        term.keys("C-q")
        assert term.wait_exit() == 0
    assert os.listdir(folder) == [], os.listdir(folder)


def test_first_run_names_the_database_it_did_not_load_and_g_loads_it():
    folder = temp_folder("talbrick-first-")
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "DISKS.DIR")],
                   input=b"disk WORK\nfile A.COM 100 1988-01-01\n", check=True)
    with start(folder, args=" '*' DISKS.DIR") as term:
        term.wait_for("Configuration file MARVOLAN.CNF not found, configuration unchanged - hit any key")
        term.text(" ")
        leave(term)
        rows = term.wait_until(lambda r: r[:8] == MENU and r[8] != "", "the menu and a notice")
        assert rows[8] == "Database DISKS.DIR was not loaded: press G and Enter to load it", "\n".join(rows)
        term.text("g")
        term.wait_for("Name of input file (default DISKS.DIR), ESC to abort:")
        term.keys("Enter")
        term.wait_for("Ready")
        assert statistics(term)[0] == "         1  files          (3000 max)"
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_new_limits_with_a_database_in_core():
    folder = temp_folder("talbrick-limits-")
    shutil.copy(os.path.join(ARGS.examples, "MARVOLAN.DIR"), folder)
    write_config(os.path.join(folder, "MARVOLAN.CNF"))
    loaded = ["      1507  files          (3000 max)",
              "        25  subdirectories (600 max)",
              "        40  disks          (300 max)"]
    with start(folder, args=" 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR'") as term:
        term.wait_for(PROMPT)
        assert statistics(term) == loaded
        term.text("o")
        answer_questions(term, {"Enter max number of files": ["4000\n"]})
        leave(term, erase="n")
        term.wait_for(PROMPT)
        assert statistics(term) == loaded

        term.text("o")
        answer_questions(term, {"Enter max number of files": ["4000\n"]})
        leave(term, erase="y")
        term.wait_for(PROMPT)
        assert statistics(term) == ["         0  files          (4000 max)",
                                    "         1  subdirectories (600 max)",
                                    "         0  disks          (300 max)"]
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_escape_at_the_out_of_memory_question_ends_with_status_one():
    for screenio, vidseg in ((0, 0), (2, 0xB800)):
        folder = temp_folder("talbrick-core-")
        write_config(os.path.join(folder, "BIG.CNF"), maxnf=16000,
                     screenio=screenio, vidseg=vidseg)
        with start(folder, {"MRVLCNF": "C:\\BIG.CNF", "TALBRICK_CORE": "200000"}) as term:
            term.wait_for("Not enough memory.  Try again with smaller limits, ESC to abort")
            term.keys("Escape")
            assert term.wait_exit() == 1, screenio
            assert term.stty("before") == term.stty("after"), (
                screenio, term.stty("before"), term.stty("after"))
            rows = term.screen()
            assert all(r == "" for r in rows), (screenio, "\n".join(rows))


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
