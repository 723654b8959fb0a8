#!/bin/sh
# The starting corpus of the CD image reader's fuzzing: a Rock Ridge and
# Joliet image and a plain ISO 9660 one, each with a folder, a long name
# and an .ARC file of one stored member.
set -eu
dir=$1
mkdir -p "$dir"
tree=$dir/tree
rm -rf "$tree"
mkdir -p "$tree/UTIL/DOCS"
printf '\032\002A.TXT\0\0\0\0\0\0\0\0\001\0\0\0\041\0\0\0\0\0\001\0\0\0a\032\0' >"$tree/UTIL/T.ARC"
printf 'hello\n' >"$tree/README.TXT"
printf 'long\n' >"$tree/UTIL/DOCS/Long File Name.text"
xorriso -as mkisofs -quiet -R -J -V SHAREWARE -o "$dir/rockridge.iso" "$tree"
xorriso -as mkisofs -quiet -V PLAIN -o "$dir/plain.iso" "$tree"
rm -rf "$tree"
