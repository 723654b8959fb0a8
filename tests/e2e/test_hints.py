"""Where a user is stuck, a line under the message names the setting and
its value: a drive that stands for no folder, no printer, a printer
profile that is not found. Each line fits 79 columns, a long path
shortened in its middle, even on a wide terminal."""

import os
import shlex
import subprocess

from conffile import write_config
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder

ARGS = parse_args()

CATALOGUE = b"disk WORK\nfile A.COM 100 1988-01-01\n"
PROFILE = "A test profile\n----\nname\nTest printer\nid\n\n" + "field\n0\n" * 20


def start(extra_env=None, profile=True):
    """The program on a catalogue in a folder of its own, drive C; the
    folder and the terminal, wider than any line of the program."""
    folder = temp_folder("talbrick-hints-")
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "CAT.DIR")], input=CATALOGUE, check=True)
    write_config(os.path.join(folder, "TEST.CNF"))
    if profile:
        with open(os.path.join(folder, "KTZPRINT.DEF"), "w") as f:
            f.write(PROFILE)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF"}
    env.update(extra_env or {})
    command = "%s 'C:\\TEST.CNF' 'C:\\CAT.DIR'" % shlex.quote(ARGS.talbrick)
    term = Terminal(command, env=env, cwd=folder, width=200)
    term.wait_for(PROMPT)
    return folder, term


def row_after(rows, text):
    """The row below the one that holds `text`."""
    at = next(i for i, r in enumerate(rows) if text in r)
    return rows[at + 1]


def fitted(row, start, end):
    """True when the row fits 79 columns, shows `start` and `end` and cuts
    nothing but the middle of a path."""
    return len(row) <= 79 and row.startswith(start) and row.endswith(end)


def quit(term):
    term.wait_for(PROMPT)
    term.keys("C-q")
    assert term.wait_exit() == 0


def test_a_drive_without_a_folder_names_the_drive_map():
    folder, term = start()
    with term:
        term.text("g")
        term.wait_for("ESC to abort:")
        term.text("d:disks.dir")
        term.keys("Enter")
        rows = term.wait_for("Hit Y to retry, N to cancel operation:")
        hint = row_after(rows, "DOS error 8002h reading drive D:, is disk properly inserted?")
        whole = "No folder for D: in TALBRICK_DRIVES (in force: C=%s)" % folder
        assert hint == whole or fitted(hint, "No folder for D: in TALBRICK_DRIVES (in force: C=/",
                                       folder[-8:] + ")"), "\n".join(rows)
        term.text("n")
        quit(term)


def test_no_printer_names_the_printer_setting():
    # No TALBRICK_PRN, and no lpr on the PATH.
    folder, term = start({"PATH": temp_folder("talbrick-path-")})
    with term:
        term.text("1")
        term.wait_for("Name of printer configuration file (default KTZPRINT.DEF):")
        term.keys("Enter")
        term.wait_for("0 or RETURN for all files")
        term.keys("Enter")
        term.wait_for("RETURN for unsorted")
        term.keys("Enter")
        term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")
        term.text("p")
        rows = term.wait_for("Unable to open PRN for output - hit any key")
        hint = "TALBRICK_PRN is unset and there is no lpr: set it to a file or |command"
        assert row_after(rows, hint) == "Unable to open PRN for output - hit any key", "\n".join(rows)
        term.text(" ")
        quit(term)


def test_a_profile_not_found_says_where_it_was_looked_for():
    folder, term = start({"KTZPRINT": "C:\\PROFILES\\"}, profile=False)
    with term:
        term.text("c")
        term.wait_for("Name of printer configuration file (default C:\\PROFILES\\KTZPRINT.DEF):")
        term.keys("Enter")
        rows = term.wait_for("File C:\\PROFILES\\KTZPRINT.DEF not found")
        hint = row_after(rows, "File C:\\PROFILES\\KTZPRINT.DEF not found")
        whole = "Looked for %s/PROFILES/KTZPRINT.DEF (KTZPRINT=C:\\PROFILES\\)" % folder
        assert hint == whole or fitted(hint, "Looked for /", "/PROFILES/KTZPRINT.DEF (KTZPRINT=C:\\PROFILES\\)"), \
            "\n".join(rows)
        quit(term)


def test_a_hint_with_a_path_of_150_characters_fits_79_columns():
    deep = "C:\\" + "\\".join("FOLDER%02d" % i for i in range(15)) + "\\"
    folder, term = start({"KTZPRINT": deep}, profile=False)
    with term:
        term.text("c")
        term.wait_for("Name of printer configuration file (default")
        term.keys("Enter")
        rows = term.wait_for("KTZPRINT.DEF not found")
        hint = row_after(rows, "KTZPRINT.DEF not found")
        assert len(folder + deep) > 150
        # Both paths shortened in their middles, the line whole around them.
        assert fitted(hint, "Looked for /", "FOLDER14\\)"), "\n".join(rows)
        assert hint.count("...") == 2 and "/KTZPRINT.DEF (KTZPRINT=C:\\FOLDE" in hint, "\n".join(rows)
        quit(term)


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
