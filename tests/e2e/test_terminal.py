"""The terminal layer as users meet it: output seen before every wait,
scripts on standard input, signals, sizes and the shell of S."""

import os
import shlex
import shutil
import subprocess

from tmuxterm import (PROMPT, Terminal, open_fifo_writer, parse_args,
                      run_tests, temp_folder)

ARGS = parse_args()


def scripted(keys, **env):
    """Runs the program on the example catalogue with `keys` on a pipe;
    returns what it wrote."""
    env = dict(os.environ, TALBRICK_DRIVES="C=" + ARGS.examples, **env)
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


def example_bytes(name):
    with open(os.path.join(ARGS.examples, name), "rb") as f:
        return f.read()


def test_banner_and_loading_are_shown_while_the_program_waits():
    folder = temp_folder("talbrick-slow-")
    shutil.copy(os.path.join(ARGS.examples, "MARVOLAN.CNF"), folder)
    os.mkfifo(os.path.join(folder, "SLOW.DIR"))
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\SLOW.DIR'" % shlex.quote(ARGS.talbrick)
    with Terminal(command, env={"TALBRICK_DRIVES": "C=" + folder}) as term:
        # The banner stands alone on the screen during its pause.
        term.wait_for("TALBRICK - MARVOLAN custom print utility version 3.37")
        database = example_bytes("MARVOLAN.DIR")
        fd = open_fifo_writer(os.path.join(folder, "SLOW.DIR"))
        try:
            os.write(fd, database[:len(database) // 2])
            rows = term.wait_for(r"Loading from C:\SLOW.DIR...")
            assert not any("Ready" in r for r in rows), "\n".join(rows)
            os.write(fd, database[len(database) // 2:])
        finally:
            os.close(fd)
        term.wait_for(PROMPT)
        term.text("d")
        term.wait_for("      1507  files          (3000 max)")
        term.keys("C-q")
        assert term.wait_exit() == 0


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
