"""Keys from a pipe that end right after the last answer: every report is
written whole, as with a closing Ctrl-Q, and the program ends with status
0 at the next key it waits for. At "Ready printer" the end of input ends
the program before the report, the printer closed."""

import os
import shlex

from tmuxterm import Terminal, parse_args, run_tests, temp_folder

ARGS = parse_args()

CTRL_Q = "\x11"

# The example catalogue as drive C; the reports go to drive D.
REPORTS = [
    ("file listing", "4\r\r\rdD:OUT\r\r"),
    ("files without backups", "b\rUTIL1\r\rdD:OUT\r\r"),
    ("disk covers", "c\r\r\rdD:OUT\r\r\r\r"),
    ("disk labels", "l\r\rdD:OUT\r\rn"),
    ("volume listing", "v0ndD:OUT\r\r"),
    ("volume export", "v0ne,D:OUT\r"),
]


def start(keys, env=None):
    """The program on the examples with `keys` on a pipe; drive D is a
    folder of its own."""
    out = temp_folder("talbrick-eoi-")
    with open(os.path.join(out, "keys"), "w", encoding="latin-1") as f:
        f.write(keys)
    all_env = {"TALBRICK_DRIVES": "C=%s;D=%s" % (ARGS.examples, out),
               "MRVLCNF": "C:\\MARVOLAN.CNF"}
    all_env.update(env or {})
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR' < <(cat %s)" % (
        shlex.quote(ARGS.talbrick), shlex.quote(os.path.join(out, "keys")))
    return Terminal(command, env=all_env, cwd=out), out


def ended(term):
    """The exit status, once the terminal is as it was."""
    status = term.wait_exit(timeout=60)
    assert term.stty("before") == term.stty("after")
    return status


def read(path):
    with open(path, "rb") as f:
        return f.read()


def test_every_report_is_whole_when_the_keys_end_after_the_last_answer():
    for report, keys in REPORTS:
        (short, short_out), (quit, quit_out) = start(keys), start(keys + CTRL_Q)
        with short, quit:
            assert ended(short) == 0, report
            assert ended(quit) == 0, report
            whole = read(os.path.join(quit_out, "OUT"))
            assert len(whole) > 200, (report, whole)
            assert read(os.path.join(short_out, "OUT")) == whole, report


def test_end_of_input_at_ready_printer_ends_before_the_report():
    out = temp_folder("talbrick-eoi-printer-")
    printed = os.path.join(out, "printed")
    env = {"TALBRICK_PRN": "|cat > %s" % shlex.quote(printed)}
    term, _ = start("4\r\r\rp", env)
    with term:
        assert ended(term) == 0
        assert b"Ready printer" in term.recorded()
        assert read(printed) == b""


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
