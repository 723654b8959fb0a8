"""A program in a real terminal: tmux at 80x25, keys in, screen out.

Every byte the program sends to the terminal is recorded from its start.
Folders made with temp_folder, and each Terminal's own, are removed after
each test that run_tests runs. The tests set MRVLCNF, the name of the
configuration file, to the file they use where they do not test the
start-up pause: it shortens the pause from three seconds to one.

All that a run makes lies in one folder of its own, named by the process
id: the tmux servers' sockets and the temporary folders. At exit, and on
SIGINT or SIGTERM, the servers are ended and the folder removed. A run
killed outright (a ctest time-out kills with SIGKILL) cannot do that: each
server then ends itself, as it watches a fifo that the run holds open, and
the next run removes the folder once its process is gone.

A test that needs a program that is missing (faketime, say) raises Skip
through need(); a file of tests ends with status 77, which ctest counts as
skipped, when a test was skipped and none failed. Without tmux no test can
run, and the file ends at once with 77."""

import argparse
import atexit
import errno
import itertools
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DEFAULT_TIMEOUT = 30.0
RUN_FOLDER = re.compile(r"talbrick-e2e-(\d+)-\w+")
ENDING_SIGNALS = (signal.SIGINT, signal.SIGTERM)
SKIPPED = 77
_servers = itertools.count()
_folders = []


class Skip(Exception):
    """The test cannot run here; the message says why."""


def need(command, package):
    """Skips the running test when `command` is not on the PATH."""
    if shutil.which(command) is None:
        raise Skip("%s not found (Debian package %s)" % (command, package))


def faketime(clock):
    """The command prefix that runs a program at `clock` ("@1988-06-05 14:05:00")."""
    need("faketime", "faketime")
    return "faketime -f %s " % shlex.quote(clock)


if shutil.which("tmux") is None:
    print("SKIP: tmux not found (Debian package tmux)")
    sys.exit(SKIPPED)


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--talbrick", required=True)
    parser.add_argument("--mkcat", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--prn2pdf")   # where it is built
    return parser.parse_args()


def _end_run(folder):
    """Ends the tmux servers whose sockets are in the run's folder, then
    removes the folder."""
    try:
        names = os.listdir(folder)
    except FileNotFoundError:
        return
    for name in names:
        if name.startswith("tmux-"):
            subprocess.run(["tmux", "-S", os.path.join(folder, name), "kill-server"],
                           capture_output=True)
    shutil.rmtree(folder, ignore_errors=True)


def _running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:  # another user's process
        pass
    return True


def _remove_abandoned_runs():
    """The folders of earlier runs whose process is gone, with the servers
    that may still be running there. Runs that go on are left alone."""
    top = tempfile.gettempdir()
    for name in os.listdir(top):
        match = RUN_FOLDER.fullmatch(name)
        if match and not _running(int(match.group(1))):
            _end_run(os.path.join(top, name))


def _end_on_signal(signum, frame):
    """Cleans up, then ends by the signal as it would have."""
    for ending in ENDING_SIGNALS:
        signal.signal(ending, signal.SIG_IGN)
    _end_run(_run)
    signal.signal(signum, signal.SIG_DFL)
    os.kill(os.getpid(), signum)


_remove_abandoned_runs()
_run = tempfile.mkdtemp(prefix="talbrick-e2e-%d-" % os.getpid())
atexit.register(_end_run, _run)
for _ending in ENDING_SIGNALS:
    signal.signal(_ending, _end_on_signal)
# Open for writing while this process lives; a reader gets end of file
# once it is gone, however it ended.
_lifeline = os.path.join(_run, "lifeline")
os.mkfifo(_lifeline)
_lifeline_fd = os.open(_lifeline, os.O_RDWR)


def temp_folder(prefix):
    """A new temporary folder, removed after the running test."""
    folder = tempfile.mkdtemp(prefix=prefix, dir=_run)
    _folders.append(folder)
    return folder


def remove_temp_folders():
    while _folders:
        shutil.rmtree(_folders.pop(), ignore_errors=True)


# How an ASan, LSan or UBSan report begins, and the colours it comes in.
SANITIZER_REPORT = re.compile(rb"runtime error:|==\d+==ERROR: \w+Sanitizer")
ESCAPE_SEQUENCE = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")


def sanitizer_report(output):
    """The terminal output from the line where a sanitizer report begins,
    without escape sequences, or "" when there is none."""
    output = ESCAPE_SEQUENCE.sub(b"", output)
    found = SANITIZER_REPORT.search(output)
    if not found:
        return ""
    return output[output.rfind(b"\n", 0, found.start()) + 1:].decode("latin-1")


def wait_until(predicate, what, timeout=DEFAULT_TIMEOUT, detail=lambda: ""):
    """Polls `predicate` until it gives a true value, which is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for %s%s" % (what, detail()))
        time.sleep(0.05)


def open_fifo_writer(path, timeout=DEFAULT_TIMEOUT):
    """The writing end of a fifo, once a reader has opened it."""
    def opened():
        try:
            return os.open(path, os.O_WRONLY | os.O_NONBLOCK) + 1
        except OSError as error:
            if error.errno != errno.ENXIO:
                raise
            return 0
    fd = wait_until(opened, "a reader of " + path, timeout) - 1
    os.set_blocking(fd, True)
    return fd


class Terminal:
    """One tmux server of its own, one window running `command`."""

    def __init__(self, command, env=None, cwd=None, width=80, height=25,
                 job_control=False):
        self.socket = os.path.join(_run, "tmux-%d" % next(_servers))
        self.workdir = temp_folder("terminal-")
        self.height = height
        self.status_file = os.path.join(self.workdir, "status")
        self.record_file = os.path.join(self.workdir, "output")
        self._record_from = 0
        go = os.path.join(self.workdir, "go")
        self._continue = os.path.join(self.workdir, "continue")
        os.mkfifo(go)
        os.mkfifo(self._continue)
        env_words = " ".join(
            "%s=%s" % (k, shlex.quote(v)) for k, v in (env or {}).items())
        # The shell around the program records the terminal settings before
        # and after it, the program's process id and its exit status, then
        # waits to be read. The program starts once the recording runs. With
        # job control it runs as a job, so that it can be stopped; resume()
        # brings it back to the foreground as `fg` would.
        script = (
            "{jobs}stty -g > {d}/stty.before; read go < {go}; "
            "(echo $BASHPID > {d}/pid; exec env {env} {cmd}); rc=$?; "
            "while [ $rc -gt 128 ] && jobs %% > /dev/null 2>&1; do "
            "read go < {cont}; fg %% > /dev/null; rc=$?; done; "
            "echo $rc > {d}/rc; "
            "stty -g > {d}/stty.after; echo done > {s}; exec sleep 3600"
        ).format(d=shlex.quote(self.workdir), env=env_words, cmd=command,
                 s=shlex.quote(self.status_file), go=shlex.quote(go),
                 cont=shlex.quote(self._continue),
                 jobs="set -m; " if job_control else "")
        self._tmux("new-session", "-d", "-x", str(width), "-y", str(height),
                   "-c", cwd or self.workdir, "bash --norc --noprofile -c %s"
                   % shlex.quote(script))
        try:
            # The server ends itself once this process is gone.
            self._tmux("run-shell", "-b", "read _ < %s; tmux -S %s kill-server"
                       % (shlex.quote(_lifeline), shlex.quote(self.socket)))
            self._tmux("set-option", "-g", "status", "off")
            self._tmux("pipe-pane", "-t", "0",
                       "cat >> %s" % shlex.quote(self.record_file))
            self._release(go)
        except BaseException:
            self.close()
            raise

    def _release(self, fifo):
        """Lets the waiting script go on."""
        fd = open_fifo_writer(fifo)
        os.write(fd, b"go\n")
        os.close(fd)

    def _tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null"]
                              + list(args), check=True, capture_output=True,
                              text=True).stdout

    def keys(self, *keys):
        """tmux key names ("Enter", "C-q", "BSpace") or literal text."""
        for key in keys:
            self._tmux("send-keys", "-t", "0", key)

    def text(self, literal):
        self._tmux("send-keys", "-t", "0", "-l", literal)

    def raw(self, data):
        """Bytes exactly as given, in hex, so escapes arrive together."""
        self._tmux("send-keys", "-t", "0", "-H",
                   *["%02x" % b for b in data.encode("latin-1")])

    def record(self):
        """recorded() gives what the terminal received from now on."""
        self._record_from = len(self._all_recorded())

    def _all_recorded(self):
        try:
            with open(self.record_file, "rb") as f:
                return f.read()
        except FileNotFoundError:
            return b""

    def recorded(self):
        return self._all_recorded()[self._record_from:]

    def wait_recorded(self, data, timeout=DEFAULT_TIMEOUT):
        """Waits until the bytes `data` were received; returns recorded()."""
        return wait_until(lambda: data in self.recorded() and self.recorded(),
                          "%r in the recorded output" % data, timeout)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", "0", "-x", str(width), "-y", str(height))
        self.height = height

    def screen(self):
        """The rows of the terminal, trailing blanks removed."""
        out = self._tmux("capture-pane", "-p", "-t", "0")
        return [line.rstrip() for line in out.split("\n")][:self.height]

    def cursor(self):
        """(column, row) of the terminal's cursor."""
        out = self._tmux("display-message", "-p", "-t", "0", "#{cursor_x} #{cursor_y}")
        column, row = out.split()
        return int(column), int(row)

    def screen_with_attributes(self):
        return self._tmux("capture-pane", "-p", "-e", "-t", "0")

    def _screen_text(self):
        return ":\n" + "\n".join(self.screen())

    def wait_for(self, text, timeout=DEFAULT_TIMEOUT):
        """Waits until `text` stands on the screen; returns the rows."""
        def shown():
            rows = self.screen()
            return rows if any(text in row for row in rows) else None
        return wait_until(shown, "%r; screen" % text, timeout, self._screen_text)

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        """Waits until predicate(rows) holds; returns the rows."""
        def holds():
            rows = self.screen()
            return rows if predicate(rows) else None
        return wait_until(holds, what + "; screen", timeout, self._screen_text)

    def screenfuls(self, last="Hit any key for main menu...", timeout=DEFAULT_TIMEOUT):
        """The screens of a report on the screen, each as it waits for its
        key: a key goes on at every "--More--", until the cursor waits after
        `last`. Returns the list of screens (lists of rows)."""
        screens = []
        previous = None

        def waiting(rows):
            column, row = self.cursor()
            if rows == previous or row >= len(rows):
                return False
            return (rows[row] == "--More--" and column == 8) or last in rows[row]
        while True:
            rows = self.wait_until(waiting, '"--More--" or %r' % last, timeout)
            screens.append(rows)
            if "--More--" not in rows[self.cursor()[1]]:
                return screens
            previous = rows
            self.text(" ")

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end; returns its exit status."""
        wait_until(lambda: os.path.exists(self.status_file),
                   "the program to end; screen", timeout, self._screen_text)
        with open(os.path.join(self.workdir, "rc")) as f:
            return int(f.read().strip())

    def running(self):
        return not os.path.exists(self.status_file)

    def pid(self):
        """The program's own process id."""
        path = os.path.join(self.workdir, "pid")
        def read():
            try:
                with open(path) as f:
                    return int(f.read().strip() or 0)
            except FileNotFoundError:
                return 0
        return wait_until(read, "the program's process id")

    def signal(self, name):
        """Sends the signal SIG`name` to the program, by its process id."""
        os.kill(self.pid(), getattr(signal, "SIG" + name))

    def stopped(self):
        """True while the program is stopped (by SIGTSTP, say)."""
        with open("/proc/%d/stat" % self.pid()) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "T"

    def resume(self):
        """Continues a stopped program in the foreground, as `fg` does
        (with job_control)."""
        fd = open_fifo_writer(self._continue)
        os.write(fd, b"go\n")
        os.close(fd)

    def stty(self, which):
        """The terminal settings "before" or "after" the program ran."""
        with open(os.path.join(self.workdir, "stty." + which)) as f:
            return f.read().strip()

    def stty_now(self):
        """The terminal settings at this moment."""
        tty = self._tmux("display-message", "-p", "-t", "0", "#{pane_tty}").strip()
        return subprocess.run(["stty", "-g", "-F", tty], check=True,
                              capture_output=True, text=True).stdout.strip()

    def close(self):
        """Ends the terminal. A sanitizer report the program wrote on it
        fails the test, wherever it stood on the screen."""
        report = sanitizer_report(self._all_recorded())
        subprocess.run(["tmux", "-S", self.socket, "kill-server"],
                       capture_output=True)
        shutil.rmtree(self.workdir, ignore_errors=True)
        # The server leaves its socket behind.
        try:
            os.remove(self.socket)
        except FileNotFoundError:
            pass
        if report:
            raise AssertionError("sanitizer report:\n" + report)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


# The main menu's six rows and its prompt as the screen shows them.
MENU_ROWS = [
    "Options: 1,2,...,9 - 1-9 column printing    O - change cOnfiguration info",
    "         B - list files not Backed up       Q - Quit (^Q quick)",
    "         C - disk Covers                    R - Read printer configuration file",
    "         D - Display statistics             S - push to DOS",
    "         G - Get a database from disk       V - List Volumes (^V quick)",
    "         L - Disk Labels                    X - toggle eXpert mode",
]
PROMPT = "Enter option 1-9,B,C,D,G,L,O,Q,R,S,V,X:"
# The top eight rows while the menu stands.
MENU = MENU_ROWS + ["", PROMPT]
NAME_PROMPT = "Name of input file (default MARVOLAN.DIR), ESC to abort:"


def to_menu(term):
    """Start-up asks for the database to load; ESC goes on without one."""
    term.wait_for(NAME_PROMPT)
    term.keys("Escape")
    return term.wait_for(PROMPT)


def menu_waits(term, rows=None):
    """Whether the menu waits for a key: its prompt on row 7 and the cursor
    after it (a menu left on the screen from before does not count once the
    cursor is elsewhere)."""
    rows = term.screen() if rows is None else rows
    return rows[7].startswith(PROMPT) and term.cursor() == (len(PROMPT) + 1, 7)


def wait_menu(term, timeout=DEFAULT_TIMEOUT):
    """Waits until the menu waits for a key."""
    return term.wait_until(lambda rows: menu_waits(term, rows), "the menu", timeout)


def run_tests(tests):
    """Runs each (name, function) and reports; exit status 1 on a failure,
    else 77 when a test was skipped. What each test made with temp_folder
    is removed after it."""
    failed = skipped = 0
    for name, test in tests:
        try:
            test()
            print("PASS", name)
        except Skip as reason:
            skipped += 1
            print("SKIP", name + ":", reason)
        except Exception as error:  # report every failure, then go on
            failed += 1
            print("FAIL", name)
            print(repr(error))
        finally:
            remove_temp_folders()
    raise SystemExit(1 if failed else SKIPPED if skipped else 0)
