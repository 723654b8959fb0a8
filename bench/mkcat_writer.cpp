// The benchmarks write their catalogues with mkcat's own writer, which
// lives with the tool rather than in the program's library.
#include "../tools/mkcat_write.cpp"
