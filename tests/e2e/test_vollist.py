"""The volume listing in a terminal: Ctrl-V on the example catalogue, page
by page, and export files read back as delimited records."""

import csv
import datetime
import os
import re
import shlex
import subprocess

from conffile import write_config
from tmuxterm import PROMPT, Terminal, faketime, parse_args, run_tests, temp_folder

ARGS = parse_args()

# The clock stands at a known time, so the heading is known; the sanitizer
# runtime of the test build must not mind the preload.
CLOCK = "@1989-12-30 14:05:00"
FAKETIME_ENV = {"ASAN_OPTIONS": "verify_asan_link_order=0"}
HEADING = "        MARVOLAN.DIR Volume Listing 14:5  December 30, 1989          page %d"
COLUMNS = "  Volume     bytes free   bytes total   files   subdirs   indexed   bootable"
DISK_LINE = re.compile(r"^(\S+) +\d+ +\d+ +\d+ +\d+ +(\d+)/ ?(\d+)/(\d\d) +[YN]$")


def example_disks_newest_first():
    """Volume names of the example catalogue by date indexed, newest first,
    equal dates by name."""
    disks = []
    with open(os.path.join(ARGS.examples, "catalogue.txt")) as f:
        for line in f:
            words = line.split()
            if words and words[0] == "disk":
                date = next(w[5:] for w in words if w.startswith("date="))
                disks.append((datetime.date.fromisoformat(date), words[1]))
    disks.sort(key=lambda d: (-d[0].toordinal(), d[1]))
    return [name for _, name in disks]


def disk_names(rows):
    names = []
    for row in rows:
        match = DISK_LINE.match(row)
        if match:
            names.append(match.group(1))
    return names


def test_quick_listing_pages_with_more():
    env = dict(FAKETIME_ENV, TALBRICK_DRIVES="C=" + ARGS.examples,
               MRVLCNF="C:\\MARVOLAN.CNF")
    command = faketime(CLOCK) + "%s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR'" % shlex.quote(ARGS.talbrick)
    expected = example_disks_newest_first()
    with Terminal(command, env=env, cwd=ARGS.examples) as term:
        term.wait_for(PROMPT)
        term.keys("C-v")
        rows = term.wait_for("--More--")
        assert rows[0] == HEADING % 1 and rows[1] == COLUMNS, "\n".join(rows)
        assert rows[24] == "--More--", rows[24]
        first = disk_names(rows[2:24])
        assert first == expected[:22], first
        term.text(" ")
        rows = term.wait_for("Hit any key for main menu...")
        assert rows[0] == HEADING % 2 and rows[1] == COLUMNS, "\n".join(rows)
        assert disk_names(rows) == expected[22:], disk_names(rows)
        assert rows[2 + len(expected) - 22] == "Hit any key for main menu...", "\n".join(rows)
        term.text(" ")
        rows = term.wait_for(PROMPT)
        assert rows[0].startswith("Options: 1,2,...,9"), "\n".join(rows)
        term.keys("C-q")
        assert term.wait_exit() == 0


# Comments that hold commas, semicolons, tabs and double quotes.
DISKS = [
    ("LETTERS", 'Letters, memos; and "drafts"', "Word Processing"),
    ('5"25 TOOLS', 'Tab\there, comma, semicolon; and a quote "', 'Mixed "quotes", commas'),
    ("EMPTY", None, None),
    ("ARCADE", None, "Games; arcade, action"),
]


def mkcat_description():
    def quoted(text):
        return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    lines = []
    for volume, comment, category in DISKS:
        lines.append("disk %s free=1024 date=1988-06-05 boot=N" % quoted(volume))
        if comment or category:
            entry = "diskcomment"
            if comment:
                entry += " " + quoted(comment)
            if category:
                entry += " category=" + quoted(category)
            lines.append(entry)
    return "\n".join(lines) + "\n"


def export(term, folder, name, separator):
    term.text("v")
    term.wait_for("ESC to abort:")
    term.text("0")
    term.wait_for("Print comments? (Y/N):")
    term.text("y")
    term.wait_for("(P/S/D/E)?")
    term.text("e")
    term.wait_for("field separator")
    term.raw(separator)   # as bytes: tmux takes a lone ";" for its own
    term.wait_for("Enter disk file name:")
    term.text(name)
    term.keys("Enter")
    # The menu is drawn afresh once the export is written and closed; until
    # then the old menu still stands above the dialog's questions.
    term.wait_until(lambda rows: rows[7].startswith(PROMPT) and rows[0].startswith("Options:")
                    and not any("Enter disk file name:" in row for row in rows),
                    "the menu after the export")
    with open(os.path.join(folder, name), newline="", encoding="latin-1") as f:
        return f.read()


def test_export_reads_back_with_csv():
    folder = temp_folder("talbrick-export-")
    write_config(os.path.join(folder, "TEST.CNF"))
    subprocess.run([ARGS.mkcat, "-", os.path.join(folder, "CSV.DIR")],
                   input=mkcat_description().encode(), check=True)
    env = {"TALBRICK_DRIVES": "C=" + folder, "MRVLCNF": "C:\\TEST.CNF"}
    command = "%s 'C:\\TEST.CNF' 'C:\\CSV.DIR'" % shlex.quote(ARGS.talbrick)
    with Terminal(command, env=env, cwd=folder) as term:
        term.wait_for(PROMPT)
        for name, separator in [("COMMA.EXP", ","), ("SEMI.EXP", ";"), ("TAB.EXP", "\t")]:
            text = export(term, folder, name, separator)
            records = list(csv.reader(text.splitlines(keepends=True), delimiter=separator))
            assert len(records) == len(DISKS), (name, records)
            assert all(len(r) == 11 for r in records), (name, records)
            by_volume = {r[0].rstrip(): r for r in records}
            for volume, comment, category in DISKS:
                r = by_volume[volume]
                assert r[0] == volume.ljust(11), (name, r)
                assert r[1:9] == ["1024", "362496", "0", "0", "6", "5", "88", "N"], (name, r)
                assert (r[9], r[10]) == (comment or "", category or ""), (name, r)
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
