#!/bin/sh
# Rebuilds the example files from their sources:
#   catalogue.txt  from gencatalogue.py (deterministic)
#   MARVOLAN.DIR   from catalogue.txt with mkcat
#   MARVOLAN.CNF   the example settings, from genconfig.py
# KTZPRINT.DEF is written by hand.
# Usage: examples/rebuild.sh [path/to/mkcat]   (default: build/mkcat)
set -e
here=$(cd "$(dirname "$0")" && pwd)
mkcat=${1:-$here/../build/mkcat}
cd "$here"
python3 gencatalogue.py > catalogue.txt
"$mkcat" catalogue.txt MARVOLAN.DIR
python3 genconfig.py > MARVOLAN.CNF
