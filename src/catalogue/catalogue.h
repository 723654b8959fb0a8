// The whole database in core: disks, subdirectories, files, the work list.
#pragma once

#include <cstdint>

#include "catalogue/records.h"

struct Catalogue {
    uint16_t nv, ns, nf;
    DiskRecord* disks;     // maxnv entries
    FileRecord* files;     // maxnf entries
    char** dirnames;       // maxns names, owned; entry 0 is the root
    uint16_t* diraux;      // maxns values kept for the indexing program
    uint16_t* worklist;    // maxnf file indices: the selection in print order
    uint16_t loaded;       // a database was loaded successfully
};

extern Catalogue catalogue;

void freecat();
void dropcat();
int alloccat();   // 0 on success, 1 when the tables could not be had
