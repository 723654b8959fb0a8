#!/usr/bin/env python3
"""Writes catalogue.txt, the mkcat description of the example catalogue.

A late-1980s PC collection of about 40 diskettes: DOS, utilities, games,
word processing, spreadsheets, programming, communications, .ARC archives
and backup disks that hold older copies of the work disks' files. The
output is the same on every run (the generator always starts alike); rebuild.sh turns it into
MARVOLAN.DIR.
"""

import random
import sys

R = random.Random(1987)

DISK_TYPES = {  # total bytes, cluster size
    "360K": (362496, 1024),
    "720K": (730112, 1024),
    "1.2M": (1213952, 512),
}

# name, extension, typical size, comment (or None)
DOS_FILES = [
    ("COMMAND", "COM", 25307), ("ANSI", "SYS", 1647), ("APPEND", "EXE", 5794),
    ("ASSIGN", "COM", 1561), ("ATTRIB", "EXE", 9529), ("BACKUP", "COM", 31913),
    ("CHKDSK", "COM", 9850), ("COMP", "COM", 4214), ("COUNTRY", "SYS", 11254),
    ("DEBUG", "COM", 15897), ("DISKCOMP", "COM", 5879), ("DISKCOPY", "COM", 6295),
    ("DISPLAY", "SYS", 11290), ("DRIVER", "SYS", 1196), ("EDLIN", "COM", 7526),
    ("EXE2BIN", "EXE", 3050), ("FASTOPEN", "EXE", 3919), ("FDISK", "COM", 48216),
    ("FIND", "EXE", 6434), ("FORMAT", "COM", 11616), ("GRAFTABL", "COM", 6136),
    ("GRAPHICS", "COM", 13943), ("JOIN", "EXE", 9612), ("KEYB", "COM", 9056),
    ("LABEL", "COM", 2346), ("MODE", "COM", 15487), ("MORE", "COM", 313),
    ("NLSFUNC", "EXE", 3029), ("PRINT", "COM", 9026), ("RECOVER", "COM", 4299),
    ("REPLACE", "EXE", 11775), ("RESTORE", "COM", 34643), ("SELECT", "COM", 4163),
    ("SHARE", "EXE", 8608), ("SORT", "EXE", 1977), ("SUBST", "EXE", 10552),
    ("SYS", "COM", 4766), ("TREE", "COM", 3571), ("XCOPY", "EXE", 11247),
    ("VDISK", "SYS", 3455), ("AUTOEXEC", "BAT", 128), ("CONFIG", "SYS", 96),
]

UTIL_FILES = [
    "DSKCHECK.EXE", "UNERASE.COM", "FILEFIND.COM", "SWEEP.COM", "DIRSORT.COM",
    "LIST.COM", "BROWSE.EXE", "WHEREIS.COM", "TREEVIEW.EXE", "ZAPDIR.COM",
    "CLOCKSET.COM", "KEYFAST.COM", "SCRNSAVE.COM", "MEMMAP.EXE", "SYSINFO.EXE",
    "PARK.COM", "QFORMAT.COM", "DCOPY.EXE", "RAMDISK.SYS", "SPOOLER.COM",
    "PRNSETUP.EXE", "CURSOR.COM", "BEEPOFF.COM", "TIMER.COM", "TOUCH.COM",
    "FATFIX.EXE", "UNFORMAT.EXE", "DEFRAG.EXE", "DISKMAP.COM", "VOLNAME.COM",
    "SDIR.COM", "CDX.COM", "PUSHDIR.COM", "POPDIR.COM", "CALC.COM",
    "NOTEPAD.COM", "ALARM.COM", "SHOWMEM.COM", "HIDEDIR.COM", "FREE.COM",
    "WIPE.EXE", "LOCK.COM", "PASSWORD.COM", "MENU.EXE", "MENU.DAT",
    "HOTKEY.COM", "CLIPBRD.COM", "SPEEDUP.COM", "CACHE.SYS", "SLOWDOWN.COM",
    "DSKCHECK.DOC", "UNERASE.DOC", "LIST.DOC", "MENU.DOC", "README.",
]

GAME_FILES = [
    "GALAXY.EXE", "GALAXY.DAT", "ASTEROID.COM", "DRAGONS.EXE", "DRAGONS.SAV",
    "DUNGEON.EXE", "DUNGEON.DAT", "MAZEWAR.COM", "TETRAX.EXE", "SOLITAIR.EXE",
    "CRIBBAGE.EXE", "BACKGAMN.EXE", "SNAKE.COM", "HANGMAN.EXE", "HANGMAN.WRD",
    "LUNAR.COM", "ROBOTS.EXE", "EMPIRE.EXE", "EMPIRE.MAP", "CASTLE.EXE",
    "CASTLE.DAT", "HAUNTED.EXE", "SPACEWAR.EXE", "GOLF.EXE", "GOLF.CRS",
    "BOWLING.COM", "POKER.EXE", "DICEGAME.EXE", "CHESS.EXE", "CHESS.OPN",
    "OTHELLO.COM", "BLACKJAK.EXE", "ADVENT.EXE", "ADVENT.DAT", "STARTREK.BAS",
    "BREAKOUT.COM", "FROGGER.COM", "MINEFLD.EXE", "BATTLESH.EXE", "SUBHUNT.EXE",
    "HISCORE.DAT", "TANKS.EXE", "BRIDGE.EXE", "WORDGAME.EXE", "QUIZ.EXE",
    "QUIZ.DAT", "MAZE.COM", "LIFE.COM", "PINBALL.EXE", "PINBALL.TBL",
]

WP_PROGRAM = [
    "WRITER.EXE", "WRITER.OVR", "WRITER.HLP", "WRITER.CFG", "SPELL.EXE",
    "MAIN.DIC", "USER.DIC", "THESAUR.DAT", "MERGE.EXE", "INDEX.EXE",
    "EPSON.PRD", "DIABLO.PRD", "LASER.PRD", "STANDARD.PRD", "INSTALL.EXE",
    "README.TXT", "KEYS.MAC", "LETTER.STY", "REPORT.STY", "LABELS.STY",
]

DOC_STEMS = [
    "LETTER", "MEMO", "REPORT", "RESUME", "MINUTES", "INVOICE", "PROPOSAL",
    "NEWSLTR", "AGENDA", "NOTES", "CHAPTER", "MANUAL", "THESIS", "BUDGET",
    "XMASLIST", "RECIPES", "ADDRESS", "CLUB", "ESSAY", "ARTICLE",
]

SHEETS = ["BUDGET", "TAXES", "LOAN", "SALES", "PAYROLL", "INVENT", "EXPENSE",
          "CASHFLOW", "MORTGAGE", "GRADES", "STOCKS", "HOURS"]

DB_FILES = [
    "CUSTOMER.DBF", "CUSTOMER.NDX", "ORDERS.DBF", "ORDERS.NDX", "PARTS.DBF",
    "PARTS.NDX", "MAILLIST.DBF", "MAILLIST.NDX", "LABELS.LBL", "REPORT.FRM",
    "MAIN.PRG", "ENTRY.PRG", "PRINT.PRG", "BACKUP.PRG", "MENU.PRG",
    "LIBRARY.DBF", "VIDEOS.DBF", "VIDEOS.NDX", "RECIPES.DBF", "CONFIG.DB",
]

COMM_FILES = [
    "TERM.EXE", "TERM.CFG", "TERM.DOC", "DIALDIR.DAT", "KERMIT.EXE",
    "KERMIT.INI", "XMODEM.COM", "YMODEM.COM", "PHONE.LST", "BBSLIST.TXT",
    "SCRIPT.SCR", "LOGON.SCR", "CAPTURE.TXT", "MODEM.CFG", "HAYES.TXT",
    "BBS.EXE", "BBS.CFG", "USERS.DAT", "MSGBASE.DAT", "BULLETIN.TXT",
]

PROG_TOOLS = [
    "CC.EXE", "CPP.EXE", "CC1.EXE", "CC2.EXE", "LINK.EXE", "LIB.EXE",
    "MAKE.EXE", "ASM.EXE", "CREF.EXE", "PROFILE.EXE", "SYMDEB.EXE",
    "STDIO.H", "STDLIB.H", "STRING.H", "CTYPE.H", "DOS.H", "CONIO.H",
    "MATH.H", "SLIBC.LIB", "MLIBC.LIB", "LLIBC.LIB", "EM.LIB", "GRAPHICS.LIB",
    "PASCAL.EXE", "PASCAL.OVR", "BASICC.EXE", "README.DOC",
]

SRC_STEMS = ["MAIN", "UTIL", "SCREEN", "KEYBOARD", "FILEIO", "PARSE", "SORT",
             "PRINT", "WINDOW", "MENU", "HELP", "CONFIG", "SERIAL", "TIMER",
             "LIST", "TREE", "HASH", "ERRORS", "VIDEO", "MOUSE"]

GRAPH_FILES = [
    "PAINT.EXE", "PAINT.OVR", "PAINT.HLP", "SLIDES.EXE", "CHART.EXE",
    "CHART.CFG", "FONTED.EXE", "SHOW.COM", "CAPTURE.COM", "CONVERT.EXE",
    "LOGO.PIC", "MAP.PIC", "CAR.PIC", "HOUSE.PIC", "FLOWERS.PIC", "CAT.PIC",
    "TITLE.PIC", "BANNER.EXE", "SIGNS.EXE", "CALENDAR.EXE",
]

FONT_FILES = ["ROMAN", "SCRIPT", "GOTHIC", "COURIER", "HELVET", "TIMES",
              "BLOCK", "OUTLINE", "SHADOW", "TINY", "BIG", "ITALIC", "OLDENG",
              "STENCIL", "FUTURE", "BROADWAY"]

ARC_TOOLS = ["ARC.EXE", "ARCE.COM", "ARCV.COM", "ARC.DOC", "ARCE.DOC"]

ARCHIVES = {  # archive name: member pool
    "UTILPAK1": UTIL_FILES, "UTILPAK2": UTIL_FILES, "DOSUTIL": UTIL_FILES,
    "GAMEPAK1": GAME_FILES, "GAMEPAK2": GAME_FILES, "ARCADE": GAME_FILES,
    "CARDS": GAME_FILES, "TERMPAK": COMM_FILES, "BBSKIT": COMM_FILES,
    "CLIB": PROG_TOOLS, "PASCAL": PROG_TOOLS, "PICS1": GRAPH_FILES,
    "PICS2": GRAPH_FILES, "FONTS": [f + ".FNT" for f in FONT_FILES],
    "DBTOOLS": DB_FILES, "SHEETS": [s + ".WKS" for s in SHEETS],
    "LETTERS": [s + ".DOC" for s in DOC_STEMS], "ASMLIB": PROG_TOOLS,
    "EDITORS": WP_PROGRAM, "MODEMS": COMM_FILES,
}

SIZES = {  # extension: (smallest, largest)
    "COM": (300, 40000), "EXE": (5000, 90000), "SYS": (900, 12000),
    "DOC": (1200, 40000), "TXT": (400, 30000), "DAT": (200, 50000),
    "BAT": (40, 900), "C": (800, 30000), "H": (200, 6000), "OBJ": (400, 15000),
    "LIB": (8000, 90000), "ARC": (8000, 120000), "PIC": (4000, 17000),
    "WKS": (1500, 40000), "DBF": (600, 80000), "NDX": (1024, 20000),
    "FNT": (2000, 9000), "": (200, 4000),
}

# Comments the owner typed for particular files, and a few that fit any
# file of a category.
FILE_COMMENTS = {
    "UNERASE.COM": "Recovers deleted files", "SDIR.COM": "Sorted directory listing",
    "SCRNSAVE.COM": "Screen blanker, TSR", "WIPE.EXE": "Careful: no undo",
    "PARK.COM": "Run before moving the PC", "CACHE.SYS": "Put in CONFIG.SYS",
    "KEYFAST.COM": "Faster key repeat", "MENU.EXE": "Menu for the kids",
    "DEFRAG.EXE": "Takes an hour on the 20 MB disk", "LIST.COM": "Best file viewer",
    "DRAGONS.SAV": "Saved game, level 7", "HISCORE.DAT": "High scores by the kids",
    "CHESS.EXE": "Plays well at level 3", "ADVENT.EXE": "Text adventure",
    "EMPIRE.EXE": "Takes all weekend", "GALAXY.EXE": "Needs CGA",
    "WRITER.EXE": "Version 4.0", "MAIN.DIC": "Do not delete", "USER.DIC": "My own words",
    "EPSON.PRD": "For the dot matrix", "LASER.PRD": "For the office printer",
    "TERM.EXE": "Set to 1200 baud", "PHONE.LST": "Local BBS numbers",
    "KERMIT.EXE": "For the university mainframe", "BBSLIST.TXT": "Updated monthly",
    "CUSTOMER.DBF": "Client list, confidential", "PAYROL88.WKS": "Checked by accountant",
    "TAXES88.WKS": "Filed April 12", "MAKE.EXE": "Version 3", "PAINT.EXE": "Needs EGA",
    "LOGO.PIC": "For the newsletter", "ARCE.COM": "Fast extract only",
}
COMMENTS = {
    "Utilities": ["Shareware, register if used", "From the user group library",
                  "Needs DOS 3.x", "Newer version on CLUBDISK2"],
    "Games": ["Two players", "Copy protected original", "Kids' favourite"],
    "Word Processing": ["Final version", "Draft, not sent", "Mailed 3 copies",
                        "Needs spell check"],
    "Business": ["Year end figures", "Do not delete"],
    "Communications": ["Downloaded from the club board"],
    "Programming": ["Compiles with large model", "Works, do not touch"],
    "Graphics": ["Printed on the dot matrix"],
}
DIR_COMMENTS = {
    "\\DOC": "Manuals, print before use", "\\ADVENT": "Saved games are here too",
    "\\LETTERS": "Sent letters only", "\\REPORTS": "Monthly reports for the office",
    "\\DOWNLOAD": "Not yet checked for viruses", "\\SRC": "Mailing list program",
    "\\SRC\\OBJ": "Can be rebuilt with MAKE",
}

def pdate(y, m, d):
    return "%04d-%02d-%02d" % (y, m, d)


def rand_date(lo_year, hi_year):
    y = R.randint(lo_year, hi_year)
    return (y, R.randint(1, 12), R.randint(1, 28))


def later(date, days):
    """The date some days on, but not past the end of 1989."""
    y, m, d = date
    d += days
    while d > 28:
        d -= 28
        m += 1
        if m > 12:
            m, y = 1, y + 1
    return (y, m, d) if y <= 1989 else (1989, 12, 28)


def sheet_year(full, date):
    """A spreadsheet named for a year (TAXES87.WKS) was saved in that year."""
    name, ext = split(full)
    if ext == "WKS" and name[-2:].isdigit():
        return (1900 + int(name[-2:]),) + date[1:]
    return date


def rand_time():
    return "%02d:%02d:%02d" % (R.randint(7, 22), R.randint(0, 59), R.randrange(0, 60, 2))


def size_for(ext):
    lo, hi = SIZES.get(ext, (300, 20000))
    return int(lo * (hi / lo) ** R.random())


def split(full):
    name, _, ext = full.partition(".")
    return name, ext


def quote(text):
    return '"' + text + '"'


class Disk:
    def __init__(self, volume, kind, category, indexed, boot="N"):
        self.volume, self.category, self.boot = volume, category, boot
        self.total, self.cluster = DISK_TYPES[kind]
        self.used = 0
        self.indexed = indexed
        self.latest = (1985, 1, 1)
        self.lines = []

    def room(self, size):
        clusters = -(-size // self.cluster) * self.cluster
        if self.used + clusters > self.total - 8 * 1024:
            return False
        self.used += clusters
        return True

    def fields(self, full, category, comment_rate):
        out = ""
        if category and R.random() < 0.45:
            out += " category=" + quote(category)
        if full in FILE_COMMENTS and R.random() < 0.7:
            out += " comment=" + quote(FILE_COMMENTS[full])
        elif category in COMMENTS and R.random() < comment_rate:
            out += " comment=" + quote(R.choice(COMMENTS[category]))
        return out

    def add(self, kind, full, size, date, category=None, comment_rate=0.12, time=None):
        if kind != "member" and not self.room(size):
            return False
        name, ext = split(full)
        self.lines.append("%s %s %d %s %s%s" % (
            kind, full if ext else name, size, pdate(*date), time or rand_time(),
            self.fields(full, category, comment_rate)))
        self.latest = max(self.latest, date)
        return True

    def dir(self, name, comment=None):
        self.used += self.cluster
        self.lines.append("dir " + name)
        if comment:
            self.lines.append("dircomment " + quote(comment))

    def text(self):
        free = max(0, self.total - self.used)
        # Indexed after its newest file was written.
        indexed = max(self.indexed, later(self.latest, R.randint(1, 40)))
        head = "disk %s total=%d free=%d date=%s boot=%s" % (
            self.volume, self.total, free, pdate(*indexed), self.boot)
        return "\n".join([head] + self.lines)


def fill(disk, pool, count, years, category, kind="file"):
    for full in R.sample(pool, min(count, len(pool))):
        ext = split(full)[1]
        disk.add(kind, full, size_for(ext), sheet_year(full, rand_date(*years)), category)


def arc(disk, name, pool, members, years, category):
    date = rand_date(*years)
    names = R.sample(pool, min(members, len(pool)))
    sizes = [size_for(split(n)[1]) for n in names]
    packed = max(2000, int(sum(sizes) * R.uniform(0.35, 0.55)))
    if not disk.add("arc", name + ".ARC", packed, later(date, 2), category):
        return
    for full, size in zip(names, sizes):
        # A member is never newer than the archive it was packed into.
        y, m, d = rand_date(years[0], date[0])
        member = (y, m, d) if (y, m, d) <= date else (y - 1, m, d)
        disk.add("member", full, size, member, category, 0.05)


STARTUP_FILES = {"CONFIG": ((1988, 3, 2), "09:12:06"), "AUTOEXEC": ((1988, 3, 2), "09:14:20")}


def dos_disks():
    a = Disk("DOS330", "360K", "Utilities", (1988, 3, 2), "Y")
    b = Disk("DOS330SUPP", "360K", "Utilities", (1988, 3, 2))
    for i, (name, ext, size) in enumerate(DOS_FILES):
        target = a if i % 2 == 0 or name in ("COMMAND", "AUTOEXEC", "CONFIG") else b
        # The start-up files were written when the boot disk was made.
        date, time = STARTUP_FILES.get(name, ((1987, 3, 17), "12:00:00"))
        target.add("file", name + "." + ext, size, date, None, 0, time)
    a.lines.insert(0, 'diskcomment "Boot disk, DOS 3.30" category=Utilities')
    return [a, b]


def theme_disks(prefix, count, kind, category, label, pool, per_disk, years, subdirs=()):
    disks = []
    for n in range(1, count + 1):
        d = Disk("%s%d" % (prefix, n), kind, category, rand_date(1988, 1989))
        text = label if count == 1 else "%s, disk %d of %d" % (label, n, count)
        d.lines.append("diskcomment %s category=%s" % (quote(text), quote(category)))
        fill(d, pool, per_disk, years, category)
        for sub, sub_pool, sub_count in subdirs:
            d.dir(sub, R.choice([None, DIR_COMMENTS[sub]]))
            fill(d, sub_pool, sub_count, years, category)
        disks.append(d)
    return disks


def documents(stems, exts, count):
    names = set()
    while len(names) < count:
        stem = R.choice(stems)
        names.add("%s%02d.%s" % (stem[:6], R.randint(1, 40), R.choice(exts)))
    return sorted(names)


def work_and_backups(volume, pool, years, backups):
    """A work disk and older backup copies that share its file names."""
    work = Disk(volume, "720K", "Word Processing", (1989, 6, 20))
    work.lines.append('diskcomment "Current work, back up every Friday" category="Business"')
    dated = {full: rand_date(*years) for full in pool}
    for full in pool:
        work.add("file", full, size_for(split(full)[1]), dated[full], "Word Processing")
    disks = [work]
    for n, (age, share) in enumerate(backups, 1):
        b = Disk("%sBK%d" % (volume[:6], n), "360K", "Business", later((1988, 11, 1), n * 9))
        b.lines.append('diskcomment %s' % quote("Backup %d of %s" % (n, volume)))
        for full in pool:
            if R.random() < share:
                y, m, d = dated[full]
                older = (max(1985, y - age), m, d)
                b.add("file", full, size_for(split(full)[1]), older, None, 0)
        disks.append(b)
    return disks


def archive_disks(count):
    disks = []
    names = list(ARCHIVES)
    R.shuffle(names)
    per = -(-len(names) // count)
    for n in range(count):
        d = Disk("ARCHIVE%d" % (n + 1), "1.2M", "Utilities", rand_date(1988, 1989))
        d.lines.append('diskcomment "Archives from the user group" category=Utilities')
        fill(d, ARC_TOOLS, 2, (1986, 1988), "Utilities")
        d.dir("\\ARC", "Unpack with ARCE")
        for name in names[n * per:(n + 1) * per]:
            category = "Games" if ARCHIVES[name] is GAME_FILES else "Utilities"
            arc(d, name, ARCHIVES[name], R.randint(14, 30), (1985, 1988), category)
        disks.append(d)
    return disks


def club_disks(count):
    """User group library disks: a bit of everything, some of it packed."""
    disks = []
    for n in range(1, count + 1):
        d = Disk("CLUBDISK%d" % n, "360K", "Utilities", rand_date(1988, 1989))
        d.lines.append('diskcomment %s' % quote("User group disk of the month %d" % n))
        arc(d, "CLUB%02d" % n, UTIL_FILES + GAME_FILES, 30, (1986, 1988), "Utilities")
        fill(d, UTIL_FILES, 10, (1986, 1989), "Utilities")
        fill(d, GAME_FILES, 8, (1986, 1989), "Games")
        disks.append(d)
    return disks


def collection():
    sources = [s + ".C" for s in SRC_STEMS] + [s + ".H" for s in SRC_STEMS[:8]] + \
        ["MAKEFILE.", "LINKLIST.", "BUILD.BAT", "TODO.TXT"]
    docs = documents(DOC_STEMS, ["DOC", "TXT"], 60)
    disks = dos_disks()
    disks += theme_disks("UTIL", 4, "360K", "Utilities", "Utilities collection", UTIL_FILES, 26, (1985, 1989),
                         [("\\DOC", [f for f in UTIL_FILES if f.endswith(".DOC")], 4)])
    disks += theme_disks("GAMES", 5, "360K", "Games", "Games for the kids", GAME_FILES, 20, (1985, 1989),
                         [("\\ADVENT", GAME_FILES, 6)])
    disks += theme_disks("WP", 1, "360K", "Word Processing", "Word processor, working copy", WP_PROGRAM, 20, (1986, 1988))
    disks += theme_disks("WPDOCS", 2, "720K", "Word Processing", "Letters and reports", docs, 25, (1987, 1989),
                         [("\\LETTERS", documents(["LETTER", "MEMO"], ["DOC"], 30), 14),
                          ("\\REPORTS", documents(["REPORT", "MINUTES"], ["DOC"], 30), 10)])
    disks += theme_disks("SPREAD", 2, "360K", "Business", "Spreadsheets",
                         [s[:6] + "%d.WKS" % y for s in SHEETS for y in (86, 87, 88)], 28, (1986, 1989))
    disks += theme_disks("DBASE", 2, "360K", "Business", "Customer and order database", DB_FILES, 18, (1986, 1989))
    disks += theme_disks("COMM", 2, "360K", "Communications", "Modem software and downloads", COMM_FILES, 18, (1986, 1989),
                         [("\\DOWNLOAD", UTIL_FILES + GAME_FILES, 12)])
    disks += theme_disks("PROG", 2, "720K", "Programming", "C compiler and sources", PROG_TOOLS, 26, (1986, 1988),
                         [("\\SRC", sources, 22), ("\\SRC\\OBJ",
                          [s + ".OBJ" for s in SRC_STEMS], 14)])
    disks += theme_disks("GRAPH", 2, "360K", "Graphics", "Paint program and pictures", GRAPH_FILES, 18, (1986, 1989))
    disks += theme_disks("FONTS", 1, "360K", "Graphics", "Fonts for the banner program",
                         [f + "." + e for f in FONT_FILES for e in ("FNT", "WID")], 30, (1987, 1988))
    disks += archive_disks(5)
    disks += club_disks(2)
    disks += work_and_backups("WORK", docs[:40] + sources[:12], (1988, 1989),
                              [(1, 0.9), (1, 0.7), (2, 0.6), (3, 0.5)])
    disks += work_and_backups("THESIS", documents(["CHAPTER", "NOTES", "ESSAY"], ["DOC"], 34),
                              (1988, 1989), [(1, 0.95), (2, 0.8)])
    return disks


def main():
    disks = collection()
    out = ["# Example catalogue: %d disks of a late-1980s PC collection." % len(disks),
           "# Made by gencatalogue.py; edit that script, not this file.",
           "root \\", ""]
    for d in disks:
        out.append(d.text())
        out.append("")
    text = "\n".join(out)
    sys.stdout.write(text)
    entries = sum(1 for l in text.splitlines() if l.split(" ")[0] in
                  ("file", "arc", "member", "diskcomment", "dircomment"))
    sys.stderr.write("%d disks, %d file entries\n" % (len(disks), entries))


if __name__ == "__main__":
    main()
