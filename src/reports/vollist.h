// The volume listing: one line per disk, on the printer, the screen, a disk
// file, or as export records for other programs.
#pragma once

// The sort choice, kept from one run to the next: '0' volume name, '1' free
// space, '2' date indexed, 'U' unsorted. '0' at program start.
extern char vlsort;
// Tests: the sort choice of program start.
void resetvlsort();

// quick 0: asks for the order, the comments and the destination (menu V).
// quick 1: to the screen by vlsort, without comments or questions (Ctrl-V
// sets vlsort to '2' first).
void vollist(int quick);
