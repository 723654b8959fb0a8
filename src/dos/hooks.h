// The calls the DOS layer makes up into the program. The layer knows
// nothing above it; these four services run routines that the upper layers
// register, at moments the layer chooses. Each handler is a plain function
// pointer, nullptr (the start) meaning "none". Tests register their own.
#pragma once

// Teletype (conout.cpp). In direct video every character of console output
// is handed to `tty` before it would go to the terminal; true means the
// handler put it into video memory itself, false sends it to the terminal
// (DOS calls). It runs inside dos_putch, dos_write and the standard output
// stream, so it may write video memory and move the cursor but must not
// write console output itself. The bell always goes to the terminal.
void conout_teletype(bool (*tty)(char c));

// Ctrl-Break (keyboard.cpp), interrupt 23h. The handler runs from the
// SIGINT handler, and when the input status poll (dos_kbhit) takes a
// waiting Ctrl-C. Being a signal handler, it may only set a flag (the
// program's `breakflag`) that the code it interrupted acts on; it must not
// write, read keys or allocate. Installing it installs the SIGINT handler,
// with SA_RESTART so that a blocked printer write goes on after the break.
void dos_setbreak(void (*handler)());

// End of input (keyboard.cpp). Runs when a key read waits and standard
// input has ended. It must not return: the program's handler closes the
// report stream being written (whatever is in the middle of writing it),
// gives the terminal back and exits. The input status poll never calls it;
// it answers "no key" at the end of input.
void dos_setinputend(void (*handler)());

// Printer stall (prnpipe.cpp, prncommand.cpp). While a write to the printer
// command waits because the command takes nothing, `stalled` runs first and
// then at every key and every signal (Ctrl-Break); so it does at every key
// and signal while closing the printer waits for the command to end. It
// runs inside the report stream's write: it may poll the keyboard and ask
// the user a question on the console (which is flushed before each wait),
// but must not write to the report stream or close it. True gives the
// output up (as dos_printer_giveup) and the write returns as if done.
void dos_setprinterstall(bool (*stalled)());
