// Disk labels: one label per selected disk, several across, composed a row
// of labels at a time in core (labelrow.h) and printed row by row.
#pragma once

// The menu's L command: selection, output step, alignment record, labels.
void printlabels();

// Takes the geometry of the profile; 1 with a message when it leaves the
// labels no room (no column, fewer than 3 printable lines, width or length
// 0).
int labelgeometry();
