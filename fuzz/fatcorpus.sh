#!/bin/sh
# The starting corpus of the image reader's fuzzing: disks of real size
# with a label, subdirectories, a long name and an .ARC file of one stored
# member (FAT12 of 360 KB and 1.44 MB, FAT16 of 2.5 MB, which needs one
# sector to a cluster to have the 4085 clusters of FAT16), and a small
# FAT12 image cut after the clusters it uses.
set -eu
dir=$1
mkdir -p "$dir"
export MTOOLS_SKIP_CHECK=1
PATH=$PATH:/usr/sbin:/sbin
printf '\032\002A.TXT\0\0\0\0\0\0\0\0\001\0\0\0\041\0\0\0\0\0\001\0\0\0a\032\0' >"$dir/t.arc"
printf 'hello\n' >"$dir/readme.txt"

# disk IMAGE KIB LABEL [MKFS-OPTIONS...]
disk() {
  img=$dir/$1 kib=$2 label=$3
  shift 3
  rm -f "$img"
  mkfs.fat -C --invariant -n "$label" "$@" "$img" "$kib" >/dev/null
  mmd -i "$img" ::/UTIL ::/UTIL/DOCS
  mcopy -i "$img" "$dir/readme.txt" ::/README.TXT
  mcopy -i "$img" "$dir/readme.txt" "::/UTIL/DOCS/Long File Name.text"
  mcopy -i "$img" "$dir/t.arc" ::/UTIL/T.ARC
}
disk floppy360.img 360 F360
disk floppy1440.img 1440 F1440
disk fat16.img 2560 F16 -F 16 -s 1

img=$dir/small.img
rm -f "$img"
mkfs.fat -C -s 1 -r 16 -f 1 -n SMALL --invariant "$img" 64 >/dev/null
mmd -i "$img" ::/D
mcopy -i "$img" "$dir/t.arc" ::/D/T.ARC
truncate -s 4096 "$img"
rm "$dir/t.arc" "$dir/readme.txt"
