"""Disk labels and disk covers of the bundled example: labels on the screen,
covers drawn with box-drawing characters on a UTF-8 terminal, and a cover
file that holds the PC box bytes."""

import os

from example import covers_to_disk_file, start_example
from tmuxterm import PROMPT, parse_args, run_tests, temp_folder

ARGS = parse_args()

BOX_DRAWING = set("┌┐└┘│─")


def choose_disks(term, pattern):
    """The example profile, then the disks whose name matches."""
    term.wait_for("Name of printer configuration file (default")
    term.keys("Enter")
    term.wait_for("Configured for Generic dot-matrix")
    term.wait_for("ESC to abort")
    term.text("1")
    term.keys("Enter")
    term.wait_for("Enter disk name:")
    term.text(pattern)
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")


def back_to_menu(term):
    term.text(" ")
    term.wait_for(PROMPT)
    term.keys("C-q")
    assert term.wait_exit() == 0


def test_labels_on_the_screen_show_plain_text_and_wait():
    with start_example(ARGS) as term:
        term.wait_for(PROMPT)
        term.text("l")
        choose_disks(term, "UTIL?")
        term.text("s")
        term.wait_for("Do you want to print an alignment record?")
        term.text("n")
        rows = term.wait_for("Hit any key for main menu...")
        text = "\n".join(rows)
        assert any(r.startswith("UTIL3        362K, 13K free") and "UTIL4        362K, 25K free" in r
                   for r in rows), text
        # The label id fits its label, so each stands in its own place.
        assert "From the MARVOLAN disk library          From the MARVOLAN disk library" in rows, text
        assert not BOX_DRAWING & set(text), text
        # Still waiting: the menu comes back only after a key.
        assert term.running() and not any(PROMPT in r for r in term.screen()), text
        back_to_menu(term)


def ask_covers(term):
    term.wait_for(PROMPT)
    term.text("c")
    choose_disks_after_columns(term)


def choose_disks_after_columns(term):
    term.wait_for("Name of printer configuration file (default")
    term.keys("Enter")
    term.wait_for("How many columns for disk covers?")
    term.keys("Enter")
    term.wait_for("ESC to abort")
    term.text("1")
    term.keys("Enter")
    term.wait_for("Enter disk name:")
    term.text("FONTS1")
    term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")


def test_covers_on_the_screen_are_drawn_with_box_characters():
    with start_example(ARGS) as term:
        ask_covers(term)
        term.text("s")
        screens = term.screenfuls()
        rows = [row for screen in screens for row in screen]
        text = "\n".join(rows)
        # Cover lines are 82 wide here, so the terminal wraps them; each
        # screenful still starts where the last one stopped.
        assert len(screens) > 1, text
        assert any(r.startswith("┌" + "─" * 79) for r in screens[0]), text
        assert any(r.startswith("└" + "─" * 79) for r in rows), text
        assert sum(r.startswith("│ ") for r in rows) >= 10, text
        back_to_menu(term)


def test_covers_to_a_disk_file_hold_the_pc_box_bytes():
    folder = temp_folder("talbrick-covers-")
    with start_example(ARGS, ";D=" + folder) as term:
        ask_covers(term)
        covers_to_disk_file(term, "D:COVERS.PRN")
        term.wait_for(PROMPT)
        term.keys("C-q")
        assert term.wait_exit() == 0
        with open(os.path.join(folder, "COVERS.PRN"), "rb") as f:
            data = f.read()
    lines = data.split(b"\r\n")
    # Cover init, then the top border after the margin of 4.
    assert lines[0] == b"\x1b@\x0f\x1b0    \xda" + b"\xc4" * 80 + b"\xbf", lines[0]
    assert lines[1].startswith(b"    \xb3 FONTS1       362K, 223K free"), lines[1]
    assert lines[1].endswith(b"\xb3") and len(lines[1]) == 86, lines[1]
    assert b"    \xc0" + b"\xc4" * 80 + b"\xd9\r\n" in data, data
    assert "─".encode() not in data and "│".encode() not in data, data
    assert data.endswith(b"\x0c\x1b@"), data[-20:]


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
