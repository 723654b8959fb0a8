// A node of a filespec list: the exception list and the selection lists.
#pragma once

struct FileSpec {
    char name[9];     // pattern for the name part, up to 8 characters
    char ext[4];      // pattern for the extension, up to 3; empty when none
    FileSpec* next;   // nullptr at the end of the list
};
