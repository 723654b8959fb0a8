"""Covers and labels of the bundled example through prn2pdf as the printer
command: a page for each cover, and covers and labels at the size that the
example profile prints them on paper. Skipped (exit status 77) where
prn2pdf is not built or poppler's pdftotext and pdfinfo are missing."""

import os
import re
import shlex
import shutil
import subprocess
import sys

from example import covers_to_disk_file, start_example
from tmuxterm import PROMPT, parse_args, run_tests, temp_folder, wait_until

ARGS = parse_args()

POINTS = 72                     # a PDF's units per inch
CONDENSED = POINTS * 7 / 120    # a character at 17.14 cpi
PICA = POINTS / 10              # a character at 10 cpi
MARGIN = POINTS / 4             # the head's first column from the left edge
CLOSE = 2                       # points a measure may be off by
NUMBER = r'(-?[\d.]+)'          # a box may begin above the page, where the font's line does
WORD = re.compile(r'<word xMin="%s" yMin="%s" xMax="%s" yMax="%s">(.*)</word>' % ((NUMBER,) * 4))


def skip_unless_available():
    missing = [tool for tool in ("pdftotext", "pdfinfo") if shutil.which(tool) is None]
    reason = ("prn2pdf is not built (pkg-config finds no cairo and pango)" if not ARGS.prn2pdf
              else "%s not installed (poppler-utils)" % " and ".join(missing) if missing else None)
    if reason:
        print("SKIP:", reason)
        sys.exit(77)


def start_printing(pdf, extra_drives="", utf8=False):
    """The example, with the printer going through prn2pdf to `pdf`; with
    `utf8` the program sends UTF-8 and prn2pdf reads it."""
    env = {"TALBRICK_PRN": "|%s%s -o %s" % (shlex.quote(ARGS.prn2pdf), " --utf-8" if utf8 else "",
                                            shlex.quote(pdf))}
    if utf8:
        env["TALBRICK_PRNCODE"] = "utf-8"
    return start_example(ARGS, extra_drives, env)


def covers_of(term, disk="", profile_read=False):
    """Covers of the disk named, or of every disk."""
    term.wait_for(PROMPT)
    term.text("c")
    if not profile_read:
        term.wait_for("Name of printer configuration file (default")
        term.keys("Enter")
    term.wait_for("How many columns for disk covers?")
    term.keys("Enter")
    choose_disks(term, disk)


def choose_disks(term, disk):
    """The disk selection answered: the disks named, or every disk."""
    term.wait_for("ESC to abort")
    if disk:
        term.text("1")
        term.keys("Enter")
        term.wait_for("Enter disk name:")
        term.text(disk)
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")


def to_the_printer(term):
    term.text("p")
    term.wait_for("How many blank lines do you want when first sort key changes?")
    term.keys("Enter")
    term.wait_for("Ready printer - hit any key")
    term.text(" ")
    back_at_the_menu(term)


def back_at_the_menu(term):
    term.wait_until(lambda rows: rows[7].startswith(PROMPT), "the menu again", timeout=120)


def printed(pdf):
    """The number of pages of the PDF, once prn2pdf has written it whole."""
    def complete():
        if not os.path.exists(pdf):
            return None
        info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
        return info.returncode == 0 and info.stdout
    info = wait_until(complete, "the PDF " + pdf, timeout=120)
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def pages_of_words(pdf):
    """Each page's words: (text, x_min, y_min, x_max, y_max) in points."""
    out = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True, capture_output=True, text=True).stdout
    return [[(m[4], float(m[0]), float(m[1]), float(m[2]), float(m[3])) for m in WORD.findall(page)]
            for page in out.split("<page ")[1:]]


def near(value, expected):
    return abs(value - expected) <= CLOSE


def test_covers_are_a_page_each_boxed_at_their_sleeve_size():
    folder = temp_folder("talbrick-prn2pdf-")
    pdf = os.path.join(folder, "covers.pdf")
    with start_printing(pdf, ";D=" + folder) as term:
        # The same covers to a disk file first, to count them.
        covers_of(term)
        covers_to_disk_file(term, "D:COVERS.PRN")
        back_at_the_menu(term)
        with open(os.path.join(folder, "COVERS.PRN"), "rb") as f:
            covers = f.read().count(b"\xda")
        covers_of(term, profile_read=True)
        to_the_printer(term)
        pages = printed(pdf)
        assert covers > 1 and pages == covers, (pages, covers)
        term.keys("C-q")
        assert term.wait_exit() == 0
    box_width = 82 * CONDENSED   # 4.78 in, inside a line of 86 with the margin of 4
    assert near(box_width, 4.78 * POINTS), box_width
    for number, words in enumerate(pages_of_words(pdf), 1):
        tops = [w for w in words if w[0].startswith("┌")]
        bottoms = [w for w in words if w[0].startswith("└")]
        assert len(tops) == 1 and len(bottoms) == 1, (number, tops, bottoms)
        text, x_min, y_min, x_max, y_max = tops[0]
        assert text == "┌" + "─" * 80 + "┐", (number, text)
        assert near(x_max - x_min, box_width), (number, x_max - x_min)
        assert near(x_min, MARGIN + 4 * CONDENSED), (number, x_min)
        assert near(x_max, MARGIN + 86 * CONDENSED), (number, x_max)
        # The top of form is the sheet's top edge: the first line is the
        # head's 1/8 in below it.
        assert near(y_max, POINTS / 8), (number, y_max)
        # Lines 1/8 in apart: the second line's side below the top border.
        sides = sorted(w[2] for w in words if w[0] == "│" and near(w[1], x_min))
        assert near(sides[0] - y_min, POINTS / 8), (number, sides[:2])
        # 40 lines of the cover, top border to bottom border.
        assert near(bottoms[0][2] - y_min, 39 * POINTS / 8), (number, bottoms[0])


def test_covers_sent_as_utf8_print_the_same():
    folder = temp_folder("talbrick-prn2pdf-")
    texts = []
    for utf8 in (False, True):
        pdf = os.path.join(folder, "cover%d.pdf" % utf8)
        with start_printing(pdf, utf8=utf8) as term:
            covers_of(term, "FONTS1")
            to_the_printer(term)
            assert printed(pdf) == 1
            term.keys("C-q")
            assert term.wait_exit() == 0
        texts.append(subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                                    text=True).stdout)
    assert texts[0].startswith("┌" + "─" * 80 + "┐\n│ FONTS1 "), texts[0]
    assert texts[1] == texts[0], texts


def print_labels(pdf, disk=""):
    """Labels of the disks named (every disk without a name) printed to
    the PDF, without an alignment record."""
    with start_printing(pdf) as term:
        term.wait_for(PROMPT)
        term.text("l")
        term.wait_for("Name of printer configuration file (default")
        term.keys("Enter")
        choose_disks(term, disk)
        term.text("p")
        term.wait_for("Ready printer - hit any key")
        term.text(" ")
        term.wait_for("Do you want to print an alignment record?")
        term.text("n")
        back_at_the_menu(term)
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_labels_come_out_two_across_at_their_stock_size():
    folder = temp_folder("talbrick-prn2pdf-")
    pdf = os.path.join(folder, "labels.pdf")
    print_labels(pdf, "UTIL?")
    assert printed(pdf) == 1
    words = {w[0]: w for w in pages_of_words(pdf)[0]}
    volumes = [words["UTIL%d" % n] for n in (1, 2, 3, 4)]
    # Label width 35 and separation 5 at 10 cpi: 3.5 in labels, 4 in apart;
    # 9 lines at 6 lpi: rows 1.5 in apart.
    assert near(volumes[0][1], MARGIN) and near(volumes[2][1], MARGIN), volumes
    assert near(volumes[1][1] - volumes[0][1], 40 * PICA), volumes
    assert near(volumes[0][3] - volumes[0][1], 5 * PICA), volumes[0]
    assert near(volumes[2][2] - volumes[0][2], 9 * POINTS / 6), volumes
    assert near(volumes[3][2], volumes[2][2]), volumes


def test_labels_of_every_disk_come_out_in_whole_rows_from_the_top_of_each_sheet():
    folder = temp_folder("talbrick-prn2pdf-")
    pdf = os.path.join(folder, "labels.pdf")
    print_labels(pdf)
    assert printed(pdf) > 1
    # A label's first line ends in "free", its last is the label id.
    firsts, rows = [], []
    for words in pages_of_words(pdf):
        heads = sorted(w[2] for w in words if w[0] == "free")
        ids = [w for w in words if w[0] == "library"]
        assert heads and len(heads) == len(ids), (len(heads), len(ids))
        firsts.append(heads[0])
        rows.append(len(heads) // 2)
    assert all(near(first, firsts[0]) for first in firsts), firsts
    assert rows[:-1] == [7] * (len(rows) - 1), rows   # 7 rows of 1.5 in to a sheet


skip_unless_available()
run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
