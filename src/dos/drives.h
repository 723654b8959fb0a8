// Drive letters on host directories, the current drive, disk reset and the
// absolute disk read that tells whether a disk is there.
//
// TALBRICK_DRIVES maps drive letters to host directories ("A=/media/a;C=/",
// blanks around the parts allowed); without it C is "/". C is the current
// drive.
#pragma once

#include <string>

constexpr int kDriveCount = 26;   // A..Z
constexpr int kDriveC = 2;

// Drive number of a letter of either case (0 = A); -1 for anything else.
int drive_index(char letter);
// Host directory of a drive (0 = A), without trailing separator except for
// "/"; nullptr when the drive is not mapped or out of range.
const std::string* drive_root(int drive);

// The first entry of TALBRICK_DRIVES that is not of the form "L=path" (the
// map leaves it out); "" when every entry is.
std::string dos_drivemap_fault();
// The host folder of a drive (0 = A); "" when the drive is not mapped.
std::string dos_drivefolder(int drive);
// The map in force, drive by drive: "A=/media/floppy;C=/".
std::string dos_drivemap();
// Puts a map in force, written as TALBRICK_DRIVES would be, in place of
// the one the environment gives.
void dos_setdrivemap(const char* map);
// Tests: read TALBRICK_DRIVES again.
void dos_resetdrives();

void dos_diskreset();   // function 0Dh: flushes what is buffered
int dos_getdrive();     // function 19h: current drive, 0 = A

// Absolute disk read (interrupt 25h) of `count` 512-byte sectors from
// `sector` of `drive` (0 = A) into `buf`: 0 when the drive is mapped and its
// directory can be read (the sectors read as zeros), else the error word
// 8002h (drive not ready).
unsigned dos_absread(int drive, int count, int sector, void* buf);
