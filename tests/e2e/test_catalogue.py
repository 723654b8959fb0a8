"""The bundled example as `make run` starts it: the database loads, the
statistics show its counts, and a damaged database leaves the empty
catalogue."""

import os
import shlex

from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder

ARGS = parse_args()


def start_example(extra_drives=""):
    """Like `make run`: drive C is the examples folder."""
    env = {"TALBRICK_DRIVES": "C=" + ARGS.examples + extra_drives,
           "MRVLCNF": "C:\\MARVOLAN.CNF"}
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR'" % shlex.quote(ARGS.talbrick)
    return Terminal(command, env=env, cwd=ARGS.examples)


def statistics(term):
    """Presses D and returns the three count lines it shows."""
    term.text("d")
    rows = term.wait_for("bytes of (contiguous) core remaining.")
    at = max(i for i, r in enumerate(rows) if "bytes of (contiguous) core" in r)
    return rows[at - 3:at]


def test_example_loads_and_shows_its_counts():
    with start_example() as term:
        term.record()
        term.wait_for(PROMPT)
        shown = term.recorded()
        loading = shown.find(b"Loading from C:\\MARVOLAN.DIR...")
        ready = shown.find(b"\r\n\r\nReady")
        menu = shown.find(b"Options: 1,2,...,9")
        assert 0 <= loading < ready < menu, (loading, ready, menu)
        counts = statistics(term)
        assert counts == ["      1507  files          (3000 max)",
                          "        25  subdirectories (600 max)",
                          "        40  disks          (300 max)"], counts
        term.keys("C-q")
        assert term.wait_exit() == 0


def test_damaged_database_leaves_the_empty_catalogue():
    folder = temp_folder("talbrick-damaged-")
    with open(os.path.join(ARGS.examples, "MARVOLAN.DIR"), "rb") as f:
        good = f.read()
    with open(os.path.join(folder, "DAMAGED.DIR"), "wb") as f:
        f.write(good[: len(good) // 2])
    with start_example(";D=" + folder) as term:
        term.wait_for(PROMPT)
        term.text("g")
        term.wait_for("ESC to abort:")
        term.text("d:damaged")
        term.keys("Enter")
        rows = term.wait_for("Error reading database, nv, ns, nf = ")
        assert any(r.startswith(r"Loading from D:\DAMAGED.DIR...") for r in rows), "\n".join(rows)
        term.text(" ")
        term.wait_for("Last good, first bad: ")
        term.text(" ")
        counts = statistics(term)
        assert counts == ["         0  files          (3000 max)",
                          "         1  subdirectories (600 max)",
                          "         0  disks          (300 max)"], counts
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
