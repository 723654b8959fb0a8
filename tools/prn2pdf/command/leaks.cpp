// Built into prn2pdf and its tests under the leak checker only: what
// fontconfig keeps for the life of the process (its configuration, and the
// font patterns that pango's font map caches in thread-private storage,
// which the leak check does not scan) is no leak of ours, and a run that
// only met it says nothing. prn2pdf frees every cairo and pango object it
// makes; nothing of its own is here.
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
