#!/usr/bin/env python3
"""make install's files, installed into a scratch prefix: the programs
(prn2pdf where it is built), their manual pages and the data folder. Each page renders with man -l
without a warning and shows its sections, and the profile's page names
every field. The installed program, run in a folder that holds only a
catalogue and a configuration, prints a listing through the installed
profile."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
SECTIONS = {
    "man1/talbrick.1": ["NAME", "SYNOPSIS", "OPTIONS", "MAIN MENU", "ENVIRONMENT", "FILES", "EXAMPLES"],
    "man1/mkcat.1": ["NAME", "SYNOPSIS", "DESCRIPTION", "EXIT STATUS", "EXAMPLES"],
    "man5/ktzprint.def.5": ["NAME", "DESCRIPTION", "FORMAT", "FIELDS", "LABELS", "COVERS", "EXAMPLE", "FILES"],
    "man5/marvolan.cnf.5": ["NAME", "DESCRIPTION", "SETTINGS", "FILE FORMAT", "FILES"],
}
PRN2PDF_SECTIONS = {
    "man1/prn2pdf.1": ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "EXAMPLES"],
}
PROFILE_FIELDS = [
    "printer name", "label id", "printer 1,2,... init", "printer label init", "printer cover init",
    "printer deinit", "label margin", "label columns", "label width", "label separation",
    "label length", "label printable length", "cover margin", "cover width", "cover length",
    "cover page advance", "box side", "box top", "box upper left", "box upper right",
    "box lower left", "box lower right",
]
DATA = ["KTZPRINT.DEF", "MARVOLAN.CNF"]
CATALOGUE = b"disk WORK\nfile README.TXT 1234 1988-06-05 10:20\n"
# Four columns, the profile's default name, a key at the line that names
# the installed profile, all files, unsorted, to a disk file with headers;
# then quit.
KEYS = b"4\r \r\rdOUT.LST\r\r\x11"


def install(build, prefix):
    subprocess.run(["cmake", "--install", build, "--prefix", prefix],
                   check=True, stdout=subprocess.DEVNULL)


def render(page):
    env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
    env.pop("MANPAGER", None)
    env.pop("PAGER", None)
    return subprocess.run(["man", "--warnings", "-l", page], env=env,
                          capture_output=True, text=True)


def check_pages(root, pages):
    faults = []
    for page, sections in pages.items():
        path = os.path.join(root, "share", "man", page)
        if not os.path.isfile(path):
            faults.append(f"share/man/{page} not installed")
            continue
        shown = render(path)
        if shown.returncode != 0 or shown.stderr:
            faults.append(f"{page}: man -l said: {shown.stderr.strip()} (status {shown.returncode})")
        lines = shown.stdout.splitlines()
        faults += [f"{page}: no section {s}" for s in sections if s not in lines]
        if page.endswith("ktzprint.def.5"):
            text = " ".join(shown.stdout.split())
            faults += [f"{page}: no field {f!r}" for f in PROFILE_FIELDS if f not in text]
    return faults


def listing_through_the_installed_profile(root):
    """The user's own folder: a catalogue written by the installed mkcat and
    a copy of the installed configuration, no profile."""
    folder = tempfile.mkdtemp(prefix="talbrick-user-")
    try:
        subprocess.run([os.path.join(root, "bin", "mkcat"), "-", os.path.join(folder, "CAT.DIR")],
                       input=CATALOGUE, check=True)
        shutil.copy(os.path.join(root, "share", "talbrick", "MARVOLAN.CNF"), folder)
        env = dict(os.environ, TALBRICK_DRIVES="C=" + folder, MRVLCNF="MARVOLAN.CNF")
        shown = subprocess.run([os.path.join(root, "bin", "talbrick"), "MARVOLAN.CNF", "CAT.DIR"],
                               input=KEYS, cwd=folder, env=env, capture_output=True, timeout=120)
        with open(os.path.join(folder, "OUT.LST"), "rb") as f:
            report = f.read()
    except (OSError, subprocess.SubprocessError) as error:
        return [f"the installed program: {error}"]
    finally:
        shutil.rmtree(folder)
    profile = os.path.join(root, "share", "talbrick", "KTZPRINT.DEF")
    faults = []
    said = shown.stdout.decode("latin-1")
    if "Using the installed profile\r\n" not in said or profile not in said:
        faults.append("no line names the installed profile:\n" + shown.stdout.decode("latin-1"))
    # The listing init of the installed profile (reset, condensed), then the
    # file whole in a column of four.
    if not report.startswith(b"\x1b@\x0f") or b"README   TXT    1234   6/ 5/88" not in report:
        faults.append("listing: %r" % report)
    return faults


def check(root, pages):
    faults = []
    for program in (os.path.basename(page).removesuffix(".1") for page in pages if page.startswith("man1/")):
        if not os.access(os.path.join(root, "bin", program), os.X_OK):
            faults.append(f"bin/{program} not installed")
    for name in DATA:
        if not os.path.isfile(os.path.join(root, "share", "talbrick", name)):
            faults.append(f"share/talbrick/{name} not installed")
    faults += check_pages(root, pages)
    if not faults:
        faults += listing_through_the_installed_profile(root)
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--prn2pdf", help="the built prn2pdf, when there is one")
    args = parser.parse_args()
    pages = dict(SECTIONS, **(PRN2PDF_SECTIONS if args.prn2pdf else {}))
    if shutil.which("man") is None:
        print("SKIP: man not found (Debian package man-db)")
        return SKIPPED
    prefix = tempfile.mkdtemp(prefix="talbrick-install-")
    try:
        install(args.build, prefix)
        faults = check(prefix, pages)
    finally:
        shutil.rmtree(prefix)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
