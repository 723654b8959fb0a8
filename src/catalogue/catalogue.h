// The whole database in core: disks, subdirectories, files, the work list.
//
// The five tables are sized by the limits of the configuration and held
// from alloccat to dropcat; a load only fills them. Every string in them
// (subdirectory names, comments, categories) comes from the core budget and
// belongs to the catalogue.
#pragma once

#include <cstdint>

#include "catalogue/records.h"

struct Catalogue {
    uint16_t nv, ns, nf;
    DiskRecord* disks;       // maxnv entries
    FileRecord* files;       // maxnf entries
    const char** dirnames;   // maxns names in the text store; entry 0 is the root
    uint16_t* diraux;        // maxns values kept for the indexing program
    uint16_t* worklist;      // maxnf file indices: the selection in print order
    uint16_t loaded;         // a database was loaded successfully
};

extern Catalogue catalogue;

// Releases every string; the counts become 0, the tables stay.
void freecat();
// freecat, then releases the tables.
void dropcat();
// Tests: no tables and nothing loaded, as at program start, without a word.
void resetcat();
int alloccat();   // 0 on success, 1 when the tables could not be had

// Releases every string without a word and sets up the empty catalogue:
// subdirectory 0 "Root", no disks, no files. 1 when even "Root" could not
// be had or no tables are held (then no subdirectory at all).
int emptycat();
