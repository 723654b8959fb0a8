/*
 * Hands the command line to talbrick_main and returns its result.
 */
#include "shell/startup.h"

int main(int argc, char** argv) { return talbrick_main(argc, argv); }
