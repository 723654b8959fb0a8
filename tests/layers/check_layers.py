#!/usr/bin/env python3
"""Folders under src/ are layers: a file includes headers of its own folder
and of the folders below it, never of one above. Test files may also use the
test support headers."""
import pathlib
import re
import sys

LAYERS = ["dos", "state", "console", "names", "output", "catalogue", "config",
          "select", "reports", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def rank(folder):
    return LAYERS.index(folder) if folder in LAYERS else None


def violations(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or path.parent == src:
            continue
        own = path.relative_to(src).parts[0]
        if own == "testsupport":
            continue
        is_test = path.stem.endswith("_test")
        if rank(own) is None:
            yield f"{path}: folder {own}/ is not a layer"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            folder = match.group(1)
            if folder == "testsupport" and is_test:
                continue
            if rank(folder) is None or rank(folder) > rank(own):
                yield f"{path}:{number}: {own}/ includes {match.group(0).split()[-1]}"


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = list(violations(src))
    for v in found:
        print(v)
    print(f"{len(found)} include(s) pointing up")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
