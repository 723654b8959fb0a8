// Whether a disk is in the drive of a name, with a retry for the user.
#pragma once

// 0 when the drive of the name can be read, 1 when the user gave up.
int readychk(const char* name);
