#!/bin/sh
# Installs the Debian or Ubuntu packages that the named parts of the build
# need and that are missing, through apt-get (with sudo when not root).
#
#   scripts/setup.sh PART...   PART: build tools test bench, or all
#
#   build  the program: compiler, CMake, Ninja
#   tools  the libraries of mkcat and prn2pdf
#   test   GoogleTest and the tools the tests run
#   bench  Google Benchmark
#
# At a terminal it lists what is missing and asks once (default yes);
# without one, or with TALBRICK_SETUP=yes, it installs without asking and
# says what. TALBRICK_SETUP=no, a "no", or a system without apt-get only
# names what is missing. It fails only when the program itself cannot be
# built.
set -eu

# Each entry is PACKAGE:PROBE, the probe a command or an absolute path
# that the package provides.
build="cmake:cmake ninja-build:ninja g++:g++"
tools="libarchive-dev:/usr/include/archive.h
pkg-config:pkg-config
libcairo2-dev:/usr/include/cairo/cairo.h
libpango1.0-dev:/usr/include/pango-1.0/pango/pangocairo.h
fonts-dejavu-core:/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
fonts-dejavu-extra:/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Oblique.ttf"
test="python3:python3
libgtest-dev:/usr/include/gtest/gtest.h
tmux:tmux
faketime:faketime
dosfstools:mkfs.fat
mtools:mcopy
man-db:man
xorriso:xorriso
7zip:7zz
gcab:gcab
poppler-utils:pdftotext
clang-format-14:clang-format-14"
bench="libbenchmark-dev:/usr/include/benchmark/benchmark.h"

# mkfs.fat lives in sbin, which a user's PATH may leave out.
PATH=$PATH:/usr/sbin:/sbin

say() { printf 'setup: %s\n' "$*" >&2; }

usage() {
    say "usage: $0 build|tools|test|bench|all..."
    exit 2
}

part_known() {
    case $1 in
    build | tools | test | bench | all) return 0 ;;
    esac
    return 1
}

present() {
    package=${1%%:*}
    probe=${1#*:}
    case $probe in
    /*) [ -e "$probe" ] && return 0 ;;
    *) command -v "$probe" >/dev/null 2>&1 && return 0 ;;
    esac
    # Installed where the probe does not look: a package is enough.
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'
}

# The packages of a part that are missing, one a line.
missing_of() {
    for entry in $1; do
        present "$entry" || printf '%s\n' "${entry%%:*}"
    done
}

entries_of() {
    case $1 in
    build) printf '%s\n' "$build" ;;
    tools) printf '%s\n' "$tools" ;;
    test) printf '%s\n' "$test" ;;
    bench) printf '%s\n' "$bench" ;;
    all) printf '%s\n' "$build" "$tools" "$test" "$bench" ;;
    esac
}

# Names what is still missing; fails when the program cannot be built.
leave_missing() {
    say "not installed (Debian and Ubuntu package names): $*"
    [ -z "$(missing_of "$build")" ] || exit 1
    say "going on without them: what needs them is not built or skipped"
    exit 0
}

# Asks at the terminal; yes unless the answer starts with n.
agreed() {
    printf 'Packages missing: %s\nInstall them with apt-get now? [Y/n] ' "$*" >&2
    read -r answer || answer=n
    case $answer in
    [nN]*) return 1 ;;
    esac
    return 0
}

install() {
    sudo=
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { say "not root and no sudo"; leave_missing "$@"; }
        sudo=sudo
    fi
    { $sudo apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@" >&2; } || {
        say "apt-get failed"
        leave_missing "$@"
    }
}

[ $# -gt 0 ] || usage
for part in "$@"; do part_known "$part" || usage; done
case ${TALBRICK_SETUP:-} in
yes | no | '') ;;
*)
    say "TALBRICK_SETUP is yes, no or unset, not \"$TALBRICK_SETUP\""
    exit 2
    ;;
esac
entries=$(for part in "$@"; do entries_of "$part"; done)
missing=$(missing_of "$entries" | sort -u | tr '\n' ' ')
# shellcheck disable=SC2086 # one word a package
set -- $missing
[ $# -gt 0 ] || exit 0

command -v apt-get >/dev/null 2>&1 || { say "no apt-get here"; leave_missing "$@"; }
case ${TALBRICK_SETUP:-} in
yes) say "installing: $*" ;;
no) leave_missing "$@" ;;
'')
    if [ -t 0 ]; then
        agreed "$@" || leave_missing "$@"
    else
        say "installing: $*"
    fi
    ;;
esac
install "$@"
