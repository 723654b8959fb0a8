// The screen driver: every character shown goes through it, by DOS calls
// with ANSI escapes or straight into the text memory of the adapter.
//
// Writing operations take a destination flag: 1 the console, 0 the report
// stream of the running output target. Strings written with putstr to the
// console may carry \f (highlight on) and \t (highlight off).
#pragma once

#include <cstdint>

extern uint16_t cursorpos;   // byte offset of the next cell (direct video)
extern uint8_t normattr, highattr, statattr, curattr;
extern uint16_t blankcell;   // space in the normal attribute
extern uint8_t cgamode, cgaoff;

void clrscr(int flag);
void clreol(int flag);
void clreos(int flag);
void setcursor(int flag);
void scrollcheck(int n);
void putblanks(int n, int flag);
void putch(char c, int flag);
void putstr(const char* s, int flag);
// The first n characters of s, as putch writes each.
void putchars(const char* s, int n, int flag);
void puthighstr(const char* s);
void putfield(int w, const char* s, int flag);
// Text as it stands, without the highlight codes of putstr: what comes from
// a catalogue, a profile or a file name.
void puttext(const char* s, int flag);
void puthighfield(int w, const char* s);
void setcga(uint8_t mode, uint8_t colour);
void setattr(int slot);
uint8_t attrof(int slot);
void setscreen(int reset);
// The terminal's own attributes again (DOS calls), for the shell and the
// way out: no configured colour is left behind.
void plainattr();
// Tests: as at program start, before setscreen: cursor and attributes 0,
// console output not taken into video memory.
void resetscreen();

// Rows of the screen in force: the terminal's height when standard output is
// a terminal, else the stored scrlines (which is kept as stored).
int screenlines();
// A key was read: the user has seen what the screen shows (scrolledaway
// is cleared; text written after a later scroll sets it).
void keyseen();
// True for the direct-video methods (screenio 1 and 2).
bool directvideo();
// Text memory of the configured adapter (direct video only).
uint8_t* screenmem();
