#!/bin/sh
# The starting corpus of the image reader's fuzzing: a small FAT12 image
# with a label, a subdirectory and an .ARC file of one stored member, cut
# after the clusters it uses.
set -eu
dir=$1
mkdir -p "$dir"
img=$dir/small.img
rm -f "$img"
mkfs.fat -C -s 1 -r 16 -f 1 -n SMALL --invariant "$img" 64 >/dev/null
printf '\032\002A.TXT\0\0\0\0\0\0\0\0\001\0\0\0\041\0\0\0\0\0\001\0\0\0a\032\0' >"$dir/t.arc"
MTOOLS_SKIP_CHECK=1 mmd -i "$img" ::/D
MTOOLS_SKIP_CHECK=1 mcopy -i "$img" "$dir/t.arc" ::/D/T.ARC
rm "$dir/t.arc"
truncate -s 4096 "$img"
