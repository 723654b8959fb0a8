"""Names that are FIFOs or devices: the configuration, an export and a
report written onto them replace nothing and never wait for a reader
(written in place when something takes them, else refused with a
message), and the readers of the database, a configuration file and the
printer profile never wait for a writer."""

import os
import shlex
import stat

from tmuxterm import (PROMPT, Terminal, menu_waits, parse_args, run_tests, temp_folder, wait_menu,
                      wait_until)

ARGS = parse_args()

NAME = "D:SPECIAL.CNF"
CHANGES = "Do you want to make any changes or read in a configuration file?"
HIT = " - hit any key"


def null_device(path):
    """A character device that takes what is written: a node of the null
    device where the test may make one, else a link to /dev/null, which a
    faulty program could not replace either."""
    try:
        os.mknod(path, stat.S_IFCHR | 0o666, os.makedev(1, 3))
    except PermissionError:
        os.symlink("/dev/null", path)


def start():
    """The program on the example catalogue, its printer profile read;
    drive D is a folder of its own."""
    folder = temp_folder("talbrick-special-")
    env = {"TALBRICK_DRIVES": "C=%s;D=%s" % (ARGS.examples, folder),
           "MRVLCNF": "C:\\MARVOLAN.CNF"}
    command = "%s 'C:\\MARVOLAN.CNF' 'C:\\MARVOLAN.DIR'" % shlex.quote(ARGS.talbrick)
    term = Terminal(command, env=env, cwd=folder)
    step(term, PROMPT, "r")
    step(term, "Name of printer configuration file (default ", "Enter")
    wait_menu(term)
    return term, folder


def step(term, prompt, keys):
    term.wait_for(prompt)
    if keys == "Enter":
        term.keys("Enter")
    else:
        term.text(keys)


def name_it(term, prompt):
    step(term, prompt, NAME)
    term.keys("Enter")


def save_configuration(term, device):
    step(term, PROMPT, "o")
    step(term, CHANGES, "n")
    step(term, "Do you want to save configuration info?", "y")
    name_it(term, "Enter configuration file name (default is ")


def overwrite_device(term, device):
    if device:
        step(term, "already exists, OK to overwrite it (Y/N)?", "y")


def export(term, device):
    step(term, PROMPT, "v")
    step(term, "Enter option 0,1,2,U", "0")
    step(term, "Print comments? (Y/N):", "n")
    step(term, "(P/S/D/E)?", "e")
    step(term, "field separator", ",")
    name_it(term, "Enter disk file name:")
    overwrite_device(term, device)


def report(term, device):
    step(term, PROMPT, "4")
    for prompt in ("0 or RETURN for all files", "RETURN for unsorted"):
        step(term, prompt, "Enter")
    step(term, "(P/S/D)?", "d")
    name_it(term, "Enter disk file name:")
    overwrite_device(term, device)
    step(term, "Do you want headers in disk file? (Y/N)", "Enter")


# What writes, the message when nothing takes it, and how what it wrote
# begins.
WRITERS = [
    (save_configuration, "Unable to open D:\\SPECIAL.CNF, configuration info not saved", b"KTZconfig\n"),
    (export, "Unable to open D:SPECIAL.CNF for output", b'"ARCHIVE1   ",'),
    (report, "Unable to open D:SPECIAL.CNF for output", b"\x1b@"),
]


def drained(reader, received):
    """Reads what the FIFO holds into `received`; always true."""
    try:
        while chunk := os.read(reader, 1 << 16):
            received += chunk
    except BlockingIOError:
        pass
    return True


def kept(folder, kind):
    """The special file is still what it was, alone in its folder."""
    assert os.listdir(folder) == ["SPECIAL.CNF"], os.listdir(folder)
    mode = os.stat(os.path.join(folder, "SPECIAL.CNF")).st_mode
    assert kind(mode), oct(mode)


def test_a_fifo_without_a_reader_is_refused_at_once():
    term, folder = start()
    with term:
        for write, refusal, _ in WRITERS:
            os.mkfifo(os.path.join(folder, "SPECIAL.CNF"))
            write(term, False)
            term.wait_for(refusal + HIT)
            term.text(" ")
            wait_menu(term)
            kept(folder, stat.S_ISFIFO)
            os.remove(os.path.join(folder, "SPECIAL.CNF"))
        term.keys("C-q")
        assert term.wait_exit() == 0
        assert term.stty("before") == term.stty("after")


def test_a_fifo_with_a_reader_and_a_device_are_written_in_place():
    term, folder = start()
    special = os.path.join(folder, "SPECIAL.CNF")
    with term:
        for write, refusal, begins in WRITERS:
            os.mkfifo(special)
            reader = os.open(special, os.O_RDONLY | os.O_NONBLOCK)
            received = bytearray()
            try:
                write(term, False)
                # A report may hold more than the pipe does: read as it comes.
                wait_until(lambda: drained(reader, received) and menu_waits(term), "the menu")
                drained(reader, received)
                assert not any(refusal in r for r in term.screen())
                assert bytes(received).startswith(begins), write.__name__
            finally:
                os.close(reader)
            kept(folder, stat.S_ISFIFO)
            os.remove(special)

            null_device(special)
            write(term, True)
            wait_menu(term)
            assert not any(refusal in r for r in term.screen())
            kept(folder, stat.S_ISCHR)
            os.remove(special)
        term.keys("C-q")
        assert term.wait_exit() == 0
        assert term.stty("before") == term.stty("after")


def read_database(term):
    step(term, PROMPT, "g")
    name_it(term, "Name of input file (default C:\\MARVOLAN.DIR), ESC to abort:")


def read_configuration(term):
    step(term, PROMPT, "o")
    step(term, CHANGES, "y")
    step(term, "Read a configuration file?", "y")
    name_it(term, "Enter configuration file name (default is ")


def read_profile(term):
    step(term, PROMPT, "r")
    name_it(term, "Name of printer configuration file (default ")


# What reads, its message for a file that is not there, and whether the
# message waits for a key.
READERS = [
    (read_database, "File D:\\SPECIAL.CNF not found", True),
    (read_configuration, "Configuration file D:\\SPECIAL.CNF not found, configuration unchanged", True),
    (read_profile, "File D:SPECIAL.CNF not found", False),
]


def test_a_fifo_without_a_writer_is_not_there():
    readers_find_nothing(os.mkfifo, stat.S_ISFIFO)


def test_a_device_is_not_read():
    """/dev/zero would never end and a terminal would wait: refused at once,
    and the menu answers again."""
    readers_find_nothing(lambda path: os.symlink("/dev/zero", path), stat.S_ISCHR)


def readers_find_nothing(make, kind):
    term, folder = start()
    make(os.path.join(folder, "SPECIAL.CNF"))
    with term:
        for read, missing, waits in READERS:
            read(term)
            term.wait_for(missing)
            if waits:
                term.text(" ")
            if read is read_configuration:
                step(term, CHANGES, "n")
                step(term, "Do you want to save configuration info?", "n")
            wait_menu(term)
            kept(folder, kind)
        term.keys("C-q")
        assert term.wait_exit() == 0
        assert term.stty("before") == term.stty("after")


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
