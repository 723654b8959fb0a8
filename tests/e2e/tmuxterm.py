"""A program in a real terminal: tmux at 80x25, keys in, screen out."""

import argparse
import os
import shlex
import subprocess
import itertools
import tempfile
import time

DEFAULT_TIMEOUT = 30.0
_servers = itertools.count()


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--talbrick", required=True)
    parser.add_argument("--mkcat", required=True)
    parser.add_argument("--examples", required=True)
    return parser.parse_args()


class Terminal:
    """One tmux server of its own, one window running `command`."""

    def __init__(self, command, env=None, cwd=None, width=80, height=25):
        self.socket = "talbrick-e2e-%d-%d" % (os.getpid(), next(_servers))
        self.workdir = tempfile.mkdtemp(prefix="talbrick-e2e-")
        self.status_file = os.path.join(self.workdir, "status")
        env_words = " ".join(
            "%s=%s" % (k, shlex.quote(v)) for k, v in (env or {}).items())
        # The shell around the program records the terminal settings before
        # and after it, and its exit status, then waits to be read.
        script = (
            "stty -g > {d}/stty.before; env {env} {cmd}; echo $? > {d}/rc; "
            "stty -g > {d}/stty.after; echo done > {s}; exec sleep 3600"
        ).format(d=shlex.quote(self.workdir), env=env_words, cmd=command,
                 s=shlex.quote(self.status_file))
        self._tmux("new-session", "-d", "-x", str(width), "-y", str(height),
                   "-c", cwd or self.workdir, "bash --norc --noprofile -c %s"
                   % shlex.quote(script))
        self._tmux("set-option", "-g", "status", "off")

    def _tmux(self, *args):
        return subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null"]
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
        """From now on, keeps every byte the program sends to the terminal."""
        self.record_file = os.path.join(self.workdir, "output")
        self._tmux("pipe-pane", "-t", "0", "-o",
                   "cat >> %s" % shlex.quote(self.record_file))

    def recorded(self):
        with open(self.record_file, "rb") as f:
            return f.read()

    def screen(self):
        """The 25 rows, trailing blanks removed."""
        out = self._tmux("capture-pane", "-p", "-t", "0")
        return [line.rstrip() for line in out.split("\n")][:25]

    def screen_with_attributes(self):
        return self._tmux("capture-pane", "-p", "-e", "-t", "0")

    def wait_for(self, text, timeout=DEFAULT_TIMEOUT):
        """Waits until `text` stands on the screen; returns the rows."""
        deadline = time.monotonic() + timeout
        while True:
            rows = self.screen()
            if any(text in row for row in rows):
                return rows
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %r; screen:\n%s"
                                     % (text, "\n".join(rows)))
            time.sleep(0.05)

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            rows = self.screen()
            if predicate(rows):
                return rows
            if time.monotonic() > deadline:
                raise AssertionError("timed out waiting for %s; screen:\n%s"
                                     % (what, "\n".join(rows)))
            time.sleep(0.05)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        """Waits for the program to end; returns its exit status."""
        deadline = time.monotonic() + timeout
        while not os.path.exists(self.status_file):
            if time.monotonic() > deadline:
                raise AssertionError("program did not end; screen:\n%s"
                                     % "\n".join(self.screen()))
            time.sleep(0.05)
        with open(os.path.join(self.workdir, "rc")) as f:
            return int(f.read().strip())

    def running(self):
        return not os.path.exists(self.status_file)

    def stty(self, which):
        with open(os.path.join(self.workdir, "stty." + which)) as f:
            return f.read().strip()

    def close(self):
        subprocess.run(["tmux", "-L", self.socket, "kill-server"],
                       capture_output=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


PROMPT = "Enter option 1-9,B,C,D,G,L,O,Q,R,S,V,X:"
NAME_PROMPT = "Name of input file (default MARVOLAN.DIR), ESC to abort:"


def to_menu(term):
    """Start-up asks for the database to load; ESC goes on without one."""
    term.wait_for(NAME_PROMPT)
    term.keys("Escape")
    return term.wait_for(PROMPT)


def run_tests(tests):
    """Runs each (name, function) and reports; exit status 1 on a failure."""
    failed = 0
    for name, test in tests:
        try:
            test()
            print("PASS", name)
        except Exception as error:  # report every failure, then go on
            failed += 1
            print("FAIL", name)
            print(repr(error))
    raise SystemExit(1 if failed else 0)
