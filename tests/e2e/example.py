"""The bundled example as `make run` starts it, and the questions of a
report of covers to a disk file."""

import shlex

from tmuxterm import Terminal


def start_example(args, extra_drives="", env=None):
    """The example catalogue in a UTF-8 locale: drive C is the examples
    folder, `extra_drives` (";D=/tmp/x") maps more; `env` adds variables."""
    full = {"TALBRICK_DRIVES": "C=" + args.examples + extra_drives,
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "MRVLCNF": "C:\\MARVOLAN.CNF"}
    full.update(env or {})
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR'" % shlex.quote(args.talbrick)
    return Terminal(command, env=full, cwd=args.examples)


def covers_to_disk_file(term, name):
    """Answers the output questions of covers: the disk file `name` ("D:X"),
    with headers and the left margin, no blank lines between disks."""
    term.text("d")
    term.wait_for("Enter disk file name:")
    term.text(name)
    term.keys("Enter")
    term.wait_for("Do you want headers in disk file? (Y/N)")
    term.text("y")
    term.wait_for("Do you want left margin allowance in disk file? (Y/N)")
    term.text("y")
    term.wait_for("How many blank lines do you want when first sort key changes?")
    term.keys("Enter")
