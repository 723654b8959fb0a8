"""A printer that stops reading: while the report waits for it (to take a
long report, or to end after a short one), the screen is up to date
("Ready printer" erased, an answer echoed) and Ctrl-Break, typed or
signalled, is answered within seconds; Y drops what the printer has not
taken and ends its command long before it would end itself."""

import array
import fcntl
import os
import shlex
import termios

from conffile import write_config
from emptycat import VIDEO_SEGMENTS
from tmuxterm import PROMPT, Terminal, parse_args, run_tests, temp_folder, wait_menu, wait_until

ARGS = parse_args()

ANSWER_TIME = 5      # well under the printer command's 20 seconds
QUESTION = "Abort printing (Y/N)?"



def long_listing(term):
    """A one-column listing of the examples: more than the pipe holds."""
    term.text("1")
    for prompt in ("Name of printer configuration file", "0 or RETURN for all files",
                   "RETURN for unsorted"):
        term.wait_for(prompt)
        term.keys("Enter")
    term.wait_for("Output to Printer, Screen or Disk (P/S/D)?")


def volume_listing(term):
    """A few kilobytes: all of it fits in the pipe."""
    term.text("v")
    term.wait_for("Enter option 0,1,2,U")
    term.text("0")
    term.wait_for("Print comments? (Y/N):")
    term.text("n")
    term.wait_for("(P/S/D/E)?")


# The report, how the break comes, the screen method.
CASES = [(long_listing, "Ctrl-C", 0), (long_listing, "SIGINT", 0), (long_listing, "Ctrl-C", 2),
         (long_listing, "SIGINT", 2), (volume_listing, "Ctrl-C", 0), (volume_listing, "SIGINT", 2)]


def start(screenio):
    """The examples with a printer command that never reads; its process id
    goes to the file "pid"."""
    folder = temp_folder("talbrick-stall-")
    write_config(os.path.join(folder, "TEST.CNF"), screenio=screenio,
                 vidseg=VIDEO_SEGMENTS[screenio])
    pidfile = os.path.join(folder, "pid")
    env = {"TALBRICK_DRIVES": "C=%s;D=%s" % (ARGS.examples, folder),
           "MRVLCNF": "D:\\TEST.CNF", "TERM": "xterm",
           "TALBRICK_PRN": "|echo $$ > %s; exec sleep 20" % shlex.quote(pidfile)}
    command = "%s 'D:\\TEST.CNF' 'C:\\MARVOLAN.DIR'" % shlex.quote(ARGS.talbrick)
    term = Terminal(command, env=env, cwd=folder)
    term.wait_for(PROMPT)
    return term, pidfile


def printer_pid(pidfile):
    def read():
        try:
            with open(pidfile) as f:
                return int(f.read().strip() or 0)
        except FileNotFoundError:
            return 0
    return wait_until(read, "the printer command's process id")


def held_by_the_pipe(pid):
    """Bytes of the report in the pipe into the command `pid`."""
    fd = os.open("/proc/%d/fd/0" % pid, os.O_RDONLY | os.O_NONBLOCK)
    try:
        count = array.array("i", [0])
        fcntl.ioctl(fd, termios.FIONREAD, count)
        return count[0]
    finally:
        os.close(fd)


def waiting_for_the_printer(term, pid):
    """The report reached the printer, which takes no more: the program
    sleeps (in a wait for the printer, or in a write that never returns)."""
    def sleeping():
        with open("/proc/%d/stat" % term.pid()) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "S"
    wait_until(lambda: held_by_the_pipe(pid) > 0 and sleeping(), "the program to wait for the printer")


def running(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


def ctrl_break(term, how):
    if how == "SIGINT":
        term.signal("INT")
    else:
        term.keys("C-c")


def test_a_printer_that_takes_nothing_still_answers_ctrl_break():
    for report, how, screenio in CASES:
        case = (report.__name__, how, screenio)
        term, pidfile = start(screenio)
        with term:
            report(term)
            term.text("p")
            term.wait_for("Ready printer - hit any key")
            term.text(" ")
            pid = printer_pid(pidfile)
            waiting_for_the_printer(term, pid)
            term.wait_until(lambda rows: not any("Ready printer" in r for r in rows),
                            "Ready printer erased %r" % (case,), ANSWER_TIME)

            ctrl_break(term, how)
            term.wait_for(QUESTION, ANSWER_TIME)
            term.text("n")
            rows = term.wait_for(QUESTION + " N", ANSWER_TIME)
            assert running(pid), case

            ctrl_break(term, how)
            term.wait_until(lambda rows: sum(QUESTION in r for r in rows) == 2,
                            "the question again %r" % (case,), ANSWER_TIME)
            term.text("y")
            wait_until(lambda: not running(pid), "the printer command to end %r" % (case,), ANSWER_TIME)
            wait_menu(term, ANSWER_TIME)
            assert not any("Output error" in r for r in term.screen()), case
            term.keys("C-q")
            assert term.wait_exit() == 0, case
            assert term.stty("before") == term.stty("after"), case


run_tests([(name, fn) for name, fn in sorted(globals().items())
           if name.startswith("test_")])
