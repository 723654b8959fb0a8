// Running the command interpreter (function 4Bh with COMSPEC).
#pragma once

// Runs COMSPEC, else SHELL, else /bin/sh, interactively, with the terminal
// in the state found at start, and waits for it. 0 when it ran, 1 when it
// could not be started.
int dos_shell();
