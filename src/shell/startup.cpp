#include "shell/startup.h"

int talbrick_main(int, char**) { return 0; }
