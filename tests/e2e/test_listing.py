"""The file listing from the menu: to a disk file, to the screen, to the
printer through TALBRICK_PRN, stopped by SIGINT, ended by ESC before it
prints, and onto a full device."""

import os
import shlex
import subprocess

from conffile import write_config
from tmuxterm import (PROMPT, Terminal, faketime, open_fifo_writer, parse_args, run_tests,
                      temp_folder, wait_menu, wait_until)

ARGS = parse_args()

SMALL = """
disk WORK
file A.COM 100 1988-01-01 10:00
file B.COM 200 1988-01-02 11:30
file C.COM 300 1988-01-03 12:45
file D.COM 400 1988-01-04 13:05
disk GAMES
file E.EXE 500 1988-02-01 14:00
"""

PROFILE_ASKED = "Name of printer configuration file (default KTZPRINT.DEF):"

# Three columns of 25 (W 79), six lines a page, sizes only; the profile's
# init and deinit strings (ESC @, ESC @ FF) around the page.
GAP = " " * 7
SMALL_LISTING = (
    b"\x1b@  CAT.DIR Listing 14: 5  June 5, 1988      page 1\r\n"
    + ("  File name     Size" + GAP + "  File name     Size\r\n").encode()
    + ("A        COM     100" + GAP + "E        EXE     500\r\n").encode()
    + b"B        COM     200\r\n"
    + b"C        COM     300\r\n"
    + b"D        COM     400\r\n"
    + b"\x1b@\x0c")


def profile_text():
    # A cover page advance of the one byte 0 would pause before every
    # printed page: a form feed here.
    values = ["27,64", "", "", "27,64,12"] + ["0"] * 9 + ["12"] + ["0"] * 6
    return "A test profile\n----\nname\nTest printer\nid\n\n" + "".join(
        "field\n%s\n" % v for v in values)


def big_catalogue(files):
    return "disk BIG\n" + "".join(
        "file F%05d.DAT %d 1988-01-01 10:00\n" % (i, i) for i in range(files))


def folder_with(description, **settings):
    """A folder (drive C) with the catalogue, the configuration and the
    printer profile."""
    folder = temp_folder("talbrick-listing-")
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "CAT.DIR")],
                   input=description.encode(), check=True)
    write_config(os.path.join(folder, "TEST.CNF"), **settings)
    with open(os.path.join(folder, "KTZPRINT.DEF"), "w") as f:
        f.write(profile_text())
    return folder


def start(folder, extra_env=None, drives="", fixed_clock=True):
    """The program on the catalogue, at the menu. With the fixed clock it
    starts at 14:05 on 5 June 1988 (faketime runs it as its child, so a
    test that signals the program goes without)."""
    env = {"TALBRICK_DRIVES": "C=" + folder + drives, "TERM": "xterm",
           "MRVLCNF": "C:\\TEST.CNF",
           # The sanitizer runtime of the test build must not mind the preload.
           "ASAN_OPTIONS": "verify_asan_link_order=0"}
    env.update(extra_env or {})
    clock = faketime("@1988-06-05 14:05:00") if fixed_clock else ""
    command = "%s%s 'C:\\TEST.CNF' 'C:\\CAT.DIR'" % (clock, shlex.quote(ARGS.talbrick))
    term = Terminal(command, env=env, cwd=folder)
    term.wait_for(PROMPT)
    return term


def to_destination(term, digit="3", sort_keys=""):
    """Digit, the profile's default name, all files, in the order of the
    sort keys (none: unsorted)."""
    term.text(digit)
    term.wait_for(PROFILE_ASKED)
    term.keys("Enter")
    term.wait_for("0 or RETURN for all files")
    term.keys("Enter")
    term.wait_for("RETURN for unsorted")
    if sort_keys:
        term.text(sort_keys)
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")


def to_file(term, name):
    term.text("d")
    term.wait_for("Enter disk file name:")
    term.text(name)
    term.keys("Enter")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def small_settings():
    return dict(prlines=6, prdate=0, prvol=0, prdir=0)


def test_three_columns_to_a_disk_file():
    folder = folder_with(SMALL, **small_settings())
    with start(folder) as term:
        to_destination(term)
        to_file(term, "OUT.LST")
        term.wait_for("Do you want headers in disk file? (Y/N)")
        term.keys("Enter")
        term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
        assert read(os.path.join(folder, "OUT.LST")) == SMALL_LISTING
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_to_the_screen_ends_with_the_menu_wait():
    folder = folder_with(SMALL, **small_settings())
    with start(folder) as term:
        to_destination(term)
        term.text("s")
        rows = term.wait_for("Hit any key for main menu...")
        at = rows.index("  File name     Size" + GAP + "  File name     Size")
        assert rows[at - 1] == "  CAT.DIR Listing 14: 5  June 5, 1988      page 1", rows[at - 1]
        assert rows[at + 1] == "A        COM     100" + GAP + "E        EXE     500"
        assert rows[at + 4] == "D        COM     400"
        term.text(" ")
        term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_to_the_printer_command():
    folder = folder_with(SMALL, **small_settings())
    printed = os.path.join(folder, "printed")
    env = {"TALBRICK_PRN": "|cat > %s" % shlex.quote(printed)}
    with start(folder, env) as term:
        to_destination(term)
        term.text("p")
        term.wait_for("Ready printer - hit any key")
        term.text(" ")
        term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
        assert read(printed) == SMALL_LISTING
        term.keys("C-q")
        assert term.wait_exit() == 0


def escape_at_the_blank_line_question(term):
    """ESC there, and the menu again; returns what the terminal got
    from the ESC on."""
    term.wait_for("How many blank lines do you want when first sort key changes?")
    term.record()
    term.keys("Escape")
    term.wait_recorded(b"*** Command aborted ***")
    term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
    return term.recorded()


def holds_open(pid, path):
    fds = "/proc/%d/fd" % pid
    real = os.path.realpath(path)
    return any(os.readlink(os.path.join(fds, fd)) == real for fd in os.listdir(fds))


def test_escape_at_the_blank_line_question_leaves_the_disk_file_empty_and_closed():
    folder = folder_with(SMALL, **small_settings())
    out_file = os.path.join(folder, "OUT.LST")
    # Without faketime the terminal's process is the program itself.
    with start(folder, fixed_clock=False) as term:
        to_destination(term, sort_keys="1")
        to_file(term, "OUT.LST")
        term.wait_for("Do you want headers in disk file? (Y/N)")
        term.keys("Enter")
        term.wait_for("How many blank lines")
        assert holds_open(term.pid(), out_file)   # made before the question
        shown = escape_at_the_blank_line_question(term)
        assert read(out_file) == b""
        assert not holds_open(term.pid(), out_file)
        assert b"Output error" not in shown, shown
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_escape_at_the_blank_line_question_gives_the_printer_command_nothing():
    folder = folder_with(SMALL, **small_settings())
    printed = os.path.join(folder, "printed")
    ended = os.path.join(folder, "ended")
    # As lpr does, the command fails when its input is empty; it ends only
    # once its input is closed.
    env = {"TALBRICK_PRN": "|cat > {p}; echo done > {e}; test -s {p}".format(
        p=shlex.quote(printed), e=shlex.quote(ended))}
    with start(folder, env) as term:
        to_destination(term, sort_keys="1")
        term.text("p")
        shown = escape_at_the_blank_line_question(term)
        wait_until(lambda: os.path.exists(ended), "the printer command to end")
        assert read(printed) == b""
        assert b"Ready printer" not in shown, shown
        assert b"Output error" not in shown, shown
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_sigint_asks_and_yes_stops_with_the_deinit_sent():
    folder = folder_with(big_catalogue(8000), maxnf=9000)
    printed = os.path.join(folder, "printed")
    go = os.path.join(folder, "go")
    os.mkfifo(go)
    # The printer takes nothing until told, so the listing is still going
    # out when the signal comes; told at once after the answer, it takes
    # the deinit string in time.
    env = {"TALBRICK_PRN": "|read _ < %s; cat > %s" % (shlex.quote(go), shlex.quote(printed))}
    with start(folder, env, fixed_clock=False) as term:
        to_destination(term, "1")
        term.text("p")
        term.wait_for("Ready printer - hit any key")
        term.text(" ")
        term.signal("INT")
        term.wait_for("Abort printing (Y/N)?")
        term.text("y")
        fd = open_fifo_writer(go)
        os.write(fd, b"go\n")
        os.close(fd)
        wait_menu(term)
        out = read(printed)
        assert out.startswith(b"\x1b@        CAT.DIR Listing"), out[:80]
        assert out.endswith(b"\x1b@\x0c"), out[-80:]
        assert b"F07999" not in out
        assert not any("Output error" in r for r in term.screen())
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_full_device_gives_the_output_error_and_the_program_goes_on():
    folder = folder_with(big_catalogue(3000), maxnf=9000)
    full = temp_folder("talbrick-full-")
    os.symlink("/dev/full", os.path.join(full, "FULL.LST"))
    with start(folder, drives=";F=" + full, fixed_clock=False) as term:
        to_destination(term, "2")
        to_file(term, "F:FULL.LST")
        term.wait_for("already exists, OK to overwrite it (Y/N)?")
        term.text("y")
        term.wait_for("Do you want headers in disk file? (Y/N)")
        term.keys("Enter")
        term.wait_for("Output error (full disk?) - hit any key")
        term.text(" ")
        term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
        term.text("d")
        term.wait_for("bytes of (contiguous) core remaining.")
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_file_size_limit_gives_the_output_error_and_the_program_goes_on():
    folder = folder_with(big_catalogue(3000), maxnf=9000)
    env = {"TALBRICK_DRIVES": "C=" + folder, "TERM": "xterm", "MRVLCNF": "C:\\TEST.CNF"}
    # 16 blocks (8 or 16 KB) hold a few pages of the listing at most.
    limited = "ulimit -f 16; exec %s 'C:\\TEST.CNF' 'C:\\CAT.DIR'" % shlex.quote(ARGS.talbrick)
    with Terminal("sh -c %s" % shlex.quote(limited), env=env, cwd=folder) as term:
        term.wait_for(PROMPT)
        to_destination(term, "2")
        to_file(term, "C:LIMITED.LST")
        term.wait_for("Do you want headers in disk file? (Y/N)")
        term.keys("Enter")
        term.wait_for("Output error (full disk?) - hit any key")
        term.text(" ")
        term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again")
        assert os.path.getsize(os.path.join(folder, "LIMITED.LST")) <= 16 * 1024
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
