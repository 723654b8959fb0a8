#!/usr/bin/env python3
"""The build without GoogleTest, Google Benchmark and Python: in a scratch
folder it configures and builds talbrick, and ctest there skips the tests
it cannot build, naming what is missing."""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HIDDEN = ("GTest", "benchmark", "Python3")
SKIPPED = {
    "talbrick_tests": "GoogleTest not found (Debian: libgtest-dev)",
    "python_tests": "python3 not found",
}


def configure(source, build, generator):
    hide = ["-DCMAKE_DISABLE_FIND_PACKAGE_%s=TRUE" % name for name in HIDDEN]
    return subprocess.run(["cmake", "-S", source, "-B", build, "-G", generator] + hide,
                          capture_output=True, text=True)


def check(source, build, generator):
    configured = configure(source, build, generator)
    if configured.returncode != 0:
        return ["configure failed:\n" + configured.stdout + configured.stderr]
    built = subprocess.run(["cmake", "--build", build, "--target", "talbrick", "-j", "2"],
                           capture_output=True, text=True)
    if built.returncode != 0:
        return ["talbrick not built:\n" + built.stdout + built.stderr]
    version = subprocess.run([os.path.join(build, "talbrick"), "--version"],
                             capture_output=True, text=True).stdout
    faults = [] if version.startswith("talbrick ") else ["talbrick --version said %r" % version]
    ran = subprocess.run(["ctest", "--test-dir", build, "-V"], capture_output=True, text=True)
    if ran.returncode != 0:
        faults.append("ctest failed (status %d):\n%s" % (ran.returncode, ran.stdout))
    for name, reason in SKIPPED.items():
        if reason not in ran.stdout:
            faults.append("%s does not say %r:\n%s" % (name, reason, ran.stdout))
    summary = ran.stdout[ran.stdout.find("The following tests did not run:"):]
    for name in SKIPPED:
        if "%s (Skipped)" % name not in summary:
            faults.append("%s not listed as skipped:\n%s" % (name, ran.stdout))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--generator", required=True)
    args = parser.parse_args()
    build = tempfile.mkdtemp(prefix="talbrick-configure-")
    try:
        faults = check(args.source, build, args.generator)
    finally:
        shutil.rmtree(build)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
