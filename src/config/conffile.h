// The configuration file: read (getconf.cpp) and written (putconf.cpp).
#pragma once

// 0 when the named file was read completely, 1 otherwise.
int getconf(const char* name);
void putconf(const char* name);
