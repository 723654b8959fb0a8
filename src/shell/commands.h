// Commands the shell carries out itself.
#pragma once

void statistics();               // D
void dosshell();                 // S
[[noreturn]] void quickquit();   // ^Q, and Q answered Y
void askquit();                  // Q
