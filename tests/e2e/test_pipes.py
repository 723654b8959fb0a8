"""Keys from a pipe instead of a terminal: a script runs on after a wait
for a key, the shell of S reads the rest of it, and the end of the input
ends the program."""

import os
import subprocess

from conffile import write_config
from tmuxterm import parse_args, run_tests, temp_folder

ARGS = parse_args()


def scripted(keys, **env):
    """Runs the program on the example catalogue with `keys` on a pipe;
    returns what it wrote."""
    env = dict(os.environ, TALBRICK_DRIVES="C=" + ARGS.examples,
               MRVLCNF="C:\\MARVOLAN.CNF", **env)
    command = [ARGS.talbrick, "C:\\MARVOLAN.CNF", "C:\\MARVOLAN.DIR"]
    done = subprocess.run(command, input=keys, capture_output=True,
                          env=env, cwd=ARGS.examples, timeout=60)
    assert done.returncode == 0, done.returncode
    return done.stdout


def test_keys_from_a_pipe_after_what_still_run():
    # z for What?, x the key it waits for, then d.
    shown = scripted(b"zxd")
    what = shown.find(b"What?")
    stats = shown.find(b"bytes of (contiguous) core remaining.")
    assert 0 <= what < stats, shown


def test_shell_of_s_gets_the_rest_of_the_script():
    shown = scripted(b"secho from-the-shell\nexit\nd", COMSPEC="/bin/bash")
    loading = shown.find(b"Loading secondary copy of COMMAND.COM")
    echoed = shown.find(b"from-the-shell\n")
    stats = shown.find(b"bytes of (contiguous) core remaining.")
    assert 0 <= loading < echoed < stats, shown
    assert b"Unable to load COMMAND.COM" not in shown, shown


def test_closed_input_ends_the_program():
    folder = temp_folder("talbrick-eof-")
    write_config(os.path.join(folder, "TEST.CNF"))
    env = dict(os.environ, TALBRICK_DRIVES="C=" + folder,
               MRVLCNF="C:\\TEST.CNF")
    done = subprocess.run([ARGS.talbrick], stdin=subprocess.DEVNULL,
                          capture_output=True, env=env, timeout=60)
    assert done.returncode == 0, done.returncode
    assert b"Name of input file" in done.stdout


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
