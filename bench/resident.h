// The child process of the memory benchmark: the same binary started
// again with kLoadResident first, to load one catalogue and end, so that
// its peak resident size is that of the load alone.
#pragma once

constexpr char kLoadResident[] = "--load-resident";

// argv: kLoadResident, the host folder of drive C, the DOS name of the
// database, and the limits of files, disks and subdirectories. The exit
// status: 0 when the catalogue was loaded.
int loadresident(int argc, char** argv);
