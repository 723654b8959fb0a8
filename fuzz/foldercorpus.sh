#!/bin/sh
# The starting corpus of the folder reader's fuzzing, in the records of
# folder_fuzz.cpp: accented, long, dotted and clashing names, and .ARC
# files sound, cut and empty.
set -eu
dir=$1
mkdir -p "$dir"
printf '\032\002A.TXT\0\0\0\0\0\0\0\0\001\0\0\0\041\0\0\0\0\0\001\0\0\0a\032\0' >"$dir/t.arc"
printf 'x' >"$dir/x"

# record PATH [FILE]: the path, then the length and bytes of the file.
record() {
  file=${2:-/dev/null}
  n=$(wc -c <"$file")
  printf '%s\0' "$1"
  printf "\\$(printf %03o $((n % 256)))\\$(printf %03o $((n / 256)))"
  cat "$file"
}

{
  record 'Fotos-Élan'
  for name in café.txt CAFÉ.TXT naïve€.txt Łódź.doc a.b.c.d 'a very long name.text' .hidden \
      Straße/ Straße/Maß.txt 'Épreuves/été.txt'; do
    record "$name" "$dir/x"
  done
} >"$dir/names.bin"
head -c 20 "$dir/t.arc" >"$dir/cut.arc"
{
  record Backup-Disk-2024
  record projects.old/Arc.arc "$dir/t.arc"
  record projects.old/cut.arc "$dir/cut.arc"
  record empty.arc
  record projects.old/deeper/x "$dir/x"
} >"$dir/archives.bin"
rm "$dir/t.arc" "$dir/cut.arc" "$dir/x"
