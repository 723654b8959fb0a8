"""Catalogue text on the screen never drives the terminal: a comment that
holds a title sequence, a clear and a colour change shows as PC glyphs in
every screen method, and the form feed of a listing's title is a glyph
too, so a title takes one row of the screen."""

import os
import shlex
import subprocess

from conffile import write_config
from emptycat import VIDEO_SEGMENTS
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder

ARGS = parse_args()

HOSTILE = r"\x1b]0;PWNED\x07\x1b[2J\x1b[31mRED"
# The comment as the PC shows it; the bell rings and takes no cell.
SHOWN = "←]0;PWNED←[2J←[31mRED"
SEQUENCES = [b"\x1b]0;PWNED", b"\x1b[31mRED", b"\x07\x1b[2J"]

METHODS = [(0, "DOS calls"), (1, "monochrome"), (2, "colour adapter")]


def catalogue():
    """Files for two pages of 20 lines, the last with the sequences in its
    comment, after the screenful that "--More--" ends: direct video shows
    what stands on the screen when it waits."""
    lines = ["disk WORK"] + ["file F%02d.COM 10 1988-01-01" % i for i in range(30)]
    lines.append('file Z.COM 100 1988-01-01 comment="%s"' % HOSTILE)
    return "\n".join(lines) + "\n"


def start(screenio):
    folder = temp_folder("talbrick-text-")
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "CAT.DIR")],
                   input=catalogue().encode(), check=True)
    write_config(os.path.join(folder, "TEST.CNF"), screenio=screenio,
                 vidseg=VIDEO_SEGMENTS[screenio], prlines=20, prdate=0, prvol=0,
                 prdir=0)
    with open(os.path.join(folder, "KTZPRINT.DEF"), "w") as f:
        f.write("profile\n----\nname\nTest printer\nid\n\n" + "field\n0\n" * 20)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF",
           "TERM": "xterm", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
    command = "%s 'C:\\TEST.CNF' 'C:\\CAT.DIR'" % shlex.quote(ARGS.talbrick)
    term = Terminal(command, env=env, cwd=folder)
    term.wait_for(PROMPT)
    return term


def test_hostile_comment_in_a_screen_listing_shows_as_glyphs():
    for screenio, method in METHODS:
        with start(screenio) as term:
            term.text("1")
            term.wait_for("Name of printer configuration file")
            term.keys("Enter")
            term.wait_for("0 or RETURN for all files")
            term.keys("Enter")
            term.wait_for("RETURN for unsorted")
            term.keys("Enter")
            term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")
            term.record()
            term.text("s")
            # Page 1 is 20 rows; page 2's title, its form feed a glyph,
            # stands on row 20 of the first screenful.
            rows = term.wait_for("--More--")
            assert rows[20].startswith("♀       CAT.DIR Listing"), (method, "\n".join(rows))
            term.text(" ")
            rows = term.wait_for("Hit any key for main menu...")
            assert "Z        COM     100  " + SHOWN in rows, (method, "\n".join(rows))
            for sequence in SEQUENCES:
                assert sequence not in term.recorded(), (method, sequence)
            term.text(" ")
            term.wait_for(PROMPT)
            term.keys("C-q")
            assert term.wait_exit() == 0, method
            assert term.stty("before") == term.stty("after"), method


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
