#!/usr/bin/env python3
"""Writes the example MARVOLAN.CNF to standard output.

The layout is the configuration file's (the same writer the end-to-end
tests use): the default settings (limits 3000 files, 300 disks, 600
subdirectories, the categories Business, Games, Utilities and Word
Processing, the exception list COMMAND.COM, every field printed) but a
printer of 132 columns, as condensed print gives, and dates without the
time. So four columns of a listing are 31 characters wide, and the fixed
fields (name, size, date: 30) show whole on the printer and in a disk file.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from conffile import config_bytes  # noqa: E402

sys.stdout.buffer.write(config_bytes(prwidth=132, prtime=0, prsecs=0))
