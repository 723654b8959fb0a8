"""Started with standard output (or error too) closed: no report file takes
its place, so what the screen would show never lands in a report."""

import os
import shlex

from tmuxterm import Terminal, parse_args, run_tests, temp_folder, wait_until

ARGS = parse_args()

# A four-column listing of the examples to D:OUT, then Ctrl-Q.
KEYS = ["4", "Enter", "Enter", "Enter", "d", "D:OUT", "Enter", "Enter", "C-q"]

CLOSED = ["1>&-", "1>&- 2>&-"]


def run(redirections):
    """The keys typed blind once the program has the terminal in raw mode;
    the report and the exit status."""
    out = temp_folder("talbrick-closed-")
    # The same start-up time for every run: the report's title shows it.
    env = {"TALBRICK_DRIVES": "C=%s;D=%s" % (ARGS.examples, out),
           "MRVLCNF": "C:\\MARVOLAN.CNF", "ASAN_OPTIONS": "verify_asan_link_order=0"}
    command = "faketime -f '@1988-06-05 14:05:00' %s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR' %s" % (
        shlex.quote(ARGS.talbrick), redirections)
    with Terminal(command, env=env, cwd=out) as term:
        # Raw mode discards what was typed before it.
        wait_until(lambda: term.stty_now() != term.stty("before"), "raw mode")
        for key in KEYS:
            term.keys(key)
        status = term.wait_exit()
        assert term.stty("before") == term.stty("after"), redirections
        with open(os.path.join(out, "OUT"), "rb") as f:
            return f.read(), status


def test_a_closed_standard_output_never_becomes_the_report():
    shown, status = run("")
    assert status == 0
    assert shown.startswith(b"\x1b@") and b"MARVOLAN.DIR Listing" in shown[:100], shown[:100]
    for redirections in CLOSED:
        report, status = run(redirections)
        assert status == 0, redirections
        assert report == shown, (redirections, report[:100])


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
