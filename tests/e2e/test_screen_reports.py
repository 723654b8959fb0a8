"""What a report shows on the screen stays readable: a short listing, labels
and covers stand above "Hit any key for main menu...", in expert mode too;
a long one stops at every screenful with "--More--"; output that scrolls
the menu away waits for a key; the terminal's character set is respected;
and the command line answers its options as today's programs do."""

import os
import re
import shlex
import shutil
import subprocess

from conffile import write_config
from emptycat import VIDEO_SEGMENTS
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder, wait_menu

ARGS = parse_args()
HERE = os.path.dirname(os.path.abspath(__file__))

THREE = "disk WORK\nfile A.COM 100 1988-01-01\nfile B.COM 200 1988-01-02\nfile C.COM 300 1988-01-03\n"
TWO_DISKS = THREE + "disk GAMES\nfile ROGUE.EXE 104448 1986-02-11\nfile \"\\x90LAN.DAT\" 10 1988-03-03\n"
HUNDREDS = "disk BIG\n" + "".join("file F%05d.DAT %d 1988-01-01\n" % (i, i) for i in range(200))
WAIT = "Hit any key for main menu..."
EXAMPLE_PROFILE = os.path.join(HERE, "..", "..", "examples", "KTZPRINT.DEF")


def folder_with(description, **settings):
    """Drive C: the catalogue, a configuration and the example profile."""
    folder = temp_folder("talbrick-screen-")
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "CAT.DIR")],
                   input=description.encode(), check=True)
    screenio = settings.get("screenio", 0)
    write_config(os.path.join(folder, "TEST.CNF"), vidseg=VIDEO_SEGMENTS[screenio], **settings)
    shutil.copy(EXAMPLE_PROFILE, os.path.join(folder, "KTZPRINT.DEF"))
    return folder


def start(folder, height=25, width=80, locale="C.UTF-8", program=None):
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF", "TERM": "xterm",
           "LANG": locale, "LC_ALL": locale}
    command = "%s 'C:\\TEST.CNF' 'C:\\CAT.DIR'" % shlex.quote(program or ARGS.talbrick)
    term = Terminal(command, env=env, cwd=folder, width=width, height=height)
    term.wait_for(PROMPT)
    return term


def answer_profile(term):
    """The profile is asked for at its first use only."""
    if getattr(term, "profile_read", False):
        return
    term.wait_for("Name of printer configuration file")
    term.keys("Enter")
    term.profile_read = True


def listing_to_screen(term, digit):
    term.text(digit)
    answer_profile(term)
    term.wait_for("0 or RETURN for all files")
    term.keys("Enter")
    term.wait_for("RETURN for unsorted")
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")
    term.text("s")


def covers_to_screen(term):
    term.text("c")
    answer_profile(term)
    term.wait_for("How many columns for disk covers?")
    term.keys("Enter")
    term.wait_for("0 or RETURN for all disks")
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")
    term.record()
    term.text("s")


def labels_to_screen(term):
    term.text("l")
    answer_profile(term)
    term.wait_for("0 or RETURN for all disks")
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")
    term.text("s")
    term.wait_for("Do you want to print an alignment record?")
    term.text("n")


def back_and_quit(term):
    term.text(" ")
    wait_menu(term)
    term.keys("C-q")
    assert term.wait_exit() == 0


def test_three_files_stay_on_the_screen_in_one_and_four_columns_and_in_expert_mode():
    for height in (25, 41):
        for expert in (0, 1):
            folder = folder_with(THREE, expert=expert)
            with start(folder, height) as term:
                for digit in ("1", "4"):
                    listing_to_screen(term, digit)
                    rows = term.wait_for(WAIT)
                    where = (height, expert, digit, "\n".join(rows))
                    assert "--More--" not in "\n".join(rows), where
                    for name in ("A        COM", "B        COM", "C        COM"):
                        assert any(row.startswith(name) for row in rows), where
                    term.text(" ")
                    term.wait_until(lambda rows: PROMPT in rows[0 if expert else 7], "the prompt")
                term.keys("C-q")
                assert term.wait_exit() == 0


def test_two_hundred_files_stop_at_more_and_ctrl_c_there_asks_to_abort():
    folder = folder_with(HUNDREDS)
    with start(folder) as term:
        listing_to_screen(term, "1")
        rows = term.wait_for("--More--")
        assert any(row.startswith("F00000   DAT") for row in rows), "\n".join(rows)
        assert rows[-1] == "--More--", "\n".join(rows)
        term.text(" ")
        rows = term.wait_until(lambda rows: any(r.startswith("F00023   DAT") for r in rows)
                               and rows[-1] == "--More--", "the second screenful")
        term.keys("C-c")
        term.wait_for("Abort printing (Y/N)?")
        term.text("y")
        term.wait_for(WAIT)
        back_and_quit(term)


def test_covers_and_labels_of_two_disks_stay_readable():
    for height in (25, 41):
        folder = folder_with(TWO_DISKS)
        with start(folder, height) as term:
            covers_to_screen(term)
            screens = term.screenfuls()
            rows = [row for screen in screens for row in screen]
            text = "\n".join(rows)
            assert sum(r.startswith("┌") for r in rows) == 2, text
            assert sum(r.startswith("└") for r in rows) == 2, text
            for name in ("A        COM", "C        COM", "ROGUE    EXE"):
                assert any(name in r for r in rows), (name, text)
            # The last cover ends with its bottom border right above the wait.
            last = screens[-1]
            at = next(i for i, r in enumerate(last) if WAIT in r)
            assert last[at - 2].startswith("└"), "\n".join(last)
            term.text(" ")
            wait_menu(term)
            labels_to_screen(term)
            rows = term.wait_for(WAIT)
            text = "\n".join(rows)
            assert any("WORK" in r and "GAMES" in r for r in rows), text
            assert any("From the MARVOLAN disk library" in r for r in rows), text
            back_and_quit(term)


def test_statistics_that_scroll_the_menu_away_wait_for_a_key():
    folder = folder_with(THREE, screenio=2)
    with start(folder, height=12) as term:
        term.text("d")
        rows = term.wait_for(WAIT)
        text = "\n".join(rows)
        assert any("bytes of (contiguous) core remaining." in r for r in rows), text
        assert any(r.strip().startswith("3  files") for r in rows), text
        term.text(" ")
        term.wait_until(lambda rows: rows[0].startswith("Options:"), "the menu again")
        term.keys("C-q")
        assert term.wait_exit() == 0


def iso_latin1_locale():
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return next((n for n in names if n.lower().replace("-", "").endswith("iso88591")), None)


def test_covers_on_the_screen_in_the_locales_character_set():
    latin1 = iso_latin1_locale()
    cases = [("C", None), ("C.UTF-8", None)] + ([(latin1, None)] if latin1 else [])
    if not latin1:
        print("note: no ISO-8859-1 locale here (locale -a); its conversion is tested in Charmap")
    for locale, _ in cases:
        folder = folder_with(TWO_DISKS, screenio=2)
        with start(folder, locale=locale) as term:
            covers_to_screen(term)
            screens = term.screenfuls()
            rows = [row for screen in screens for row in screen]
            sent = term.recorded()
            text = "\n".join(rows)
            if locale == "C":
                assert max(sent) < 0x80, (locale, [hex(b) for b in sent if b >= 0x80][:10])
                assert any(r.startswith("+-----") for r in rows), text
                assert any(r.startswith("| ") for r in rows), text
                assert any("?LAN     DAT" in r for r in rows), text
            elif locale == "C.UTF-8":
                assert any(r.startswith("┌─────") for r in rows), text
                assert "ÉLAN".encode() in sent, sent[-400:]
            else:
                assert b"\xc9LAN" in sent and b"+-----" in sent, sent[-400:]
            back_and_quit(term)


def test_options_are_answered_before_the_screen_is_touched():
    for args, status, out, err in (
            (["-x"], 2, "", "talbrick: unknown option -x\nUsage: talbrick "),
            (["--bogus"], 2, "", "talbrick: unknown option --bogus\nUsage: talbrick "),
            (["-h"], 0, "Usage: talbrick ", ""),
            (["--version"], 0, "talbrick 3.37\n", "")):
        done = subprocess.run([ARGS.talbrick] + args, capture_output=True, text=True, timeout=60)
        assert done.returncode == status, (args, done)
        assert done.stdout.startswith(out) and (out or not done.stdout), (args, done.stdout)
        assert done.stderr.startswith(err) and (err or not done.stderr), (args, done.stderr)
        assert "\x1b" not in done.stdout + done.stderr, args
    for tool in (ARGS.mkcat, os.path.join(os.path.dirname(ARGS.talbrick), "prn2pdf")):
        if not os.path.exists(tool):
            continue
        done = subprocess.run([tool, "--version"], capture_output=True, text=True, timeout=60)
        assert done.returncode == 0 and done.stdout == "%s 3.37\n" % os.path.basename(tool), done


def test_a_double_dash_lets_a_configuration_file_begin_with_a_dash():
    folder = temp_folder("talbrick-dash-")
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF", "LC_ALL": "C.UTF-8"}
    command = "%s -- -x" % shlex.quote(ARGS.talbrick)
    with Terminal(command, env=env, cwd=folder) as term:
        term.wait_for("Configuration file C:\\-x.CNF not found")
        term.signal("TERM")
        term.wait_exit()


def test_the_installed_profile_line_stays_until_a_key():
    root = temp_folder("talbrick-installed-")
    os.makedirs(os.path.join(root, "bin"))
    os.makedirs(os.path.join(root, "share", "talbrick"))
    program = os.path.join(root, "bin", "talbrick")
    shutil.copy(ARGS.talbrick, program)
    shutil.copy(EXAMPLE_PROFILE, os.path.join(root, "share", "talbrick", "KTZPRINT.DEF"))
    folder = folder_with(THREE)
    os.remove(os.path.join(folder, "KTZPRINT.DEF"))
    with start(folder, program=program) as term:
        term.text("1")
        term.wait_for("Name of printer configuration file")
        term.keys("Enter")
        rows = term.wait_for("Using the installed profile")
        assert any(r.endswith("KTZPRINT.DEF - hit any key") for r in rows), "\n".join(rows)
        term.text(" ")
        term.wait_for("0 or RETURN for all files")
        term.keys("Escape")
        wait_menu(term)
        term.keys("C-q")
        assert term.wait_exit() == 0


def rows_carried_to_the_edge(sent):
    """The rows (1-based) that the bytes draw from column 1 and end with an
    erase to the right edge, in the colours of their last cell."""
    parts = re.split(rb"\x1b\[(\d+);1H", sent)
    return {int(parts[i]) for i in range(1, len(parts) - 1, 2) if b"\x1b[K" in parts[i + 1]}


def test_after_a_resize_in_direct_video_every_row_has_one_fill():
    # Normal text white on red: each row's red goes on to the new right edge.
    folder = folder_with(THREE, screenio=2, colours=(0, 1, 0, 0, 7, 7, 0, 0, 1, 1, 7, 0))
    with start(folder) as term:
        term.record()
        term.resize(100, 25)
        term.wait_until(lambda rows: set(range(1, 26)) <= rows_carried_to_the_edge(term.recorded()),
                        "every row drawn to the right edge")
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
