"""The program on an empty catalogue: drive C is a folder of its own that
holds only the configuration file, MARVOLAN.CNF."""

import os
import shlex

from conffile import write_config
from tmuxterm import Terminal, temp_folder

VIDEO_SEGMENTS = {0: 0, 1: 0xB000, 2: 0xB800}


def start(talbrick, screenio=0, width=80, height=25, quick=True,
          job_control=False, extra_env=None, prefix="", **settings):
    """The program at `talbrick` with the screen method `screenio` (0 DOS
    calls, 2 direct video) and further configuration `settings`; `quick`
    shortens the start-up pause, `prefix` runs it under another command."""
    folder = temp_folder("talbrick-empty-")
    write_config(os.path.join(folder, "MARVOLAN.CNF"), screenio=screenio,
                 vidseg=VIDEO_SEGMENTS[screenio], **settings)
    env = {"TALBRICK_DRIVES": "C=" + folder, "TERM": "xterm"}
    if quick:
        env["MRVLCNF"] = "C:\\MARVOLAN.CNF"
    env.update(extra_env or {})
    return Terminal(prefix + shlex.quote(talbrick), env=env, cwd=folder,
                    width=width, height=height, job_control=job_control)


def quit_restored(term):
    """Ctrl-Q ends the program with status 0 and the terminal as it was."""
    term.keys("C-q")
    assert term.wait_exit() == 0
    assert term.stty("before") == term.stty("after"), (
        term.stty("before"), term.stty("after"))
