#!/usr/bin/env python3
"""make install's files: the programs and their manual pages (prn2pdf's
where it is built), installed into a scratch DESTDIR; each page renders
with man -l without a warning and shows its sections."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

PREFIX = "/usr/local"
SECTIONS = {
    "talbrick.1": ["NAME", "SYNOPSIS", "OPTIONS", "MAIN MENU", "ENVIRONMENT", "FILES", "EXAMPLES"],
    "mkcat.1": ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "EXAMPLES"],
}
PRN2PDF_SECTIONS = {
    "prn2pdf.1": ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES"],
}


def install(build, destdir):
    env = dict(os.environ, DESTDIR=destdir)
    subprocess.run(["cmake", "--install", build, "--prefix", PREFIX],
                   env=env, check=True, stdout=subprocess.DEVNULL)
    return destdir + PREFIX


def render(page):
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    return subprocess.run(["man", "--warnings", "-l", page], env=env,
                          capture_output=True, text=True)


def check(root, pages):
    faults = []
    for program in (page.removesuffix(".1") for page in pages):
        if not os.access(os.path.join(root, "bin", program), os.X_OK):
            faults.append(f"bin/{program} not installed")
    for page, sections in pages.items():
        path = os.path.join(root, "share", "man", "man1", page)
        if not os.path.isfile(path):
            faults.append(f"share/man/man1/{page} not installed")
            continue
        shown = render(path)
        if shown.returncode != 0 or shown.stderr:
            faults.append(f"{page}: man -l said: {shown.stderr.strip()} (status {shown.returncode})")
        lines = shown.stdout.splitlines()
        faults += [f"{page}: no section {s}" for s in sections if s not in lines]
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--prn2pdf", help="the built prn2pdf, when there is one")
    args = parser.parse_args()
    pages = dict(SECTIONS, **(PRN2PDF_SECTIONS if args.prn2pdf else {}))
    destdir = tempfile.mkdtemp(prefix="talbrick-install-")
    try:
        faults = check(install(args.build, destdir), pages)
    finally:
        shutil.rmtree(destdir)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
