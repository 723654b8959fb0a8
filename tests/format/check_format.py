#!/usr/bin/env python3
"""The whole tree is kept in its own style: every tracked C++ file is as
clang-format-14 lays it out with the tree's .clang-format. Prints each file
that is not, and ends with status 1; 77 (skipped) without clang-format-14
or outside a git checkout."""
import shutil
import subprocess
import sys

FORMATTER = "clang-format-14"


def tracked_sources(root):
    listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "*.cpp", "*.h"],
                            capture_output=True, text=True)
    if listed.returncode != 0:
        return None
    return [name for name in listed.stdout.split("\0") if name]


def unformatted(root, files):
    """The files whose layout clang-format would change."""
    found = []
    for start in range(0, len(files), 100):
        batch = files[start:start + 100]
        run = subprocess.run([FORMATTER, "--dry-run", "-Werror", *batch], cwd=root,
                             capture_output=True, text=True)
        if run.returncode != 0:
            found += sorted({line.split(":")[0] for line in run.stderr.splitlines()
                             if ": error:" in line})
    return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    if shutil.which(FORMATTER) is None:
        print(f"{FORMATTER} not found (Debian: {FORMATTER}): format check not run")
        return 77
    files = tracked_sources(root)
    if files is None:
        print("not a git checkout: format check not run")
        return 77
    found = unformatted(root, files)
    for name in found:
        print(f"{name}: not formatted (run {FORMATTER} -i {name})")
    print(f"{len(files)} files, {len(found)} not formatted")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
