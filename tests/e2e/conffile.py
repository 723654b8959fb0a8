"""Configuration files for end-to-end tests, written from the file layout."""

import struct

FLAGS = ["snowchk", "rawmode", "expert", "makebak", "arcinfo", "ibmpf",
         "wantcolor", "truncate", "oneline", "pagepause", "dupflag", "prsize",
         "prdate", "prtime", "prsecs", "prvol", "prdir", "prarc", "prcomment",
         "prcategory"]
WORDS = ["maxnf", "maxnv", "maxns", "prwidth", "prlines", "datestyle",
         "lmargin", "vidseg", "screenio", "scrlines", "scrcols"]

DEFAULTS = dict(
    snowchk=0, rawmode=0, expert=0, makebak=1, arcinfo=0, ibmpf=1,
    wantcolor=0, truncate=0, oneline=1, pagepause=0, dupflag=0, prsize=1,
    prdate=1, prtime=1, prsecs=1, prvol=1, prdir=1, prarc=1, prcomment=1,
    prcategory=1, maxnf=3000, maxnv=300, maxns=600, prwidth=80, prlines=60,
    datestyle=0, lmargin=0, vidseg=0, screenio=0, scrlines=25, scrcols=80)

CATEGORIES = {"B": "Business", "G": "Games", "U": "Utilities",
              "W": "Word Processing"}


# Attribute codes, foregrounds and backgrounds of the four colour slots.
COLOURS = (0, 1, 0, 0, 7, 7, 0, 0, 0, 0, 7, 0)


def config_bytes(exceptions=(("COMMAND", "COM"),), colours=COLOURS, **settings):
    values = dict(DEFAULTS, **settings)
    out = b"KTZconfig\nAA"
    for letter in "ABCDEFGHIJKLMNOPQRSTUVWXYZ":
        out += CATEGORIES.get(letter, "").encode() + b"\n"
    out += b"".join(b"Y" if values[f] else b"N" for f in FLAGS) + b"N" * 10
    out += struct.pack("<11H", *[values[w] for w in WORDS]) + b"\0" * 20
    out += struct.pack("<12H", *colours)
    for name, ext in exceptions:
        out += name.encode() + b"\n" + ext.encode() + b"\n"
    return out + b"\n\n"


def write_config(path, **settings):
    with open(path, "wb") as f:
        f.write(config_bytes(**settings))
