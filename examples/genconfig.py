#!/usr/bin/env python3
"""Writes MARVOLAN.CNF with the default settings to standard output.

The layout is the configuration file's (the same writer the end-to-end
tests use): default limits 3000 files, 300 disks, 600 subdirectories, the
categories Business, Games, Utilities and Word Processing, and the
exception list COMMAND.COM.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

from conffile import config_bytes  # noqa: E402

sys.stdout.buffer.write(config_bytes())
