"""Where a user is stuck, a line under the message names the setting and
its value: a drive that stands for no folder, no printer, a printer
profile that is not found."""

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
    folder and the terminal, wide enough for the folder's path."""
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
        assert row_after(rows, "DOS error 8002h reading drive D:, is disk properly inserted?") == (
            "No folder for D: in TALBRICK_DRIVES (in force: C=%s)" % folder), "\n".join(rows)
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
        assert row_after(rows, "File C:\\PROFILES\\KTZPRINT.DEF not found") == (
            "Looked for %s/PROFILES/KTZPRINT.DEF (KTZPRINT=C:\\PROFILES\\)" % folder), "\n".join(rows)
        quit(term)


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
