// The pieces of the configuration review, a family of three sources: the
// display of the settings in force (display.cpp), the questions that change
// them (questions.cpp) and the screen I/O method (screenio.cpp).
#pragma once

#include <cstdint>

// The name of a date style ("mm/dd/yy" ...); styles above 3 have none.
const char* stylename(uint16_t style);

// Shows the settings, after clearing the screen or (clear false) from the
// start of the next line.
void showconf(bool clear);

// The whole list of questions, indexing drives first.
void askconf();
// The screen I/O method: D, M or C, with the questions that follow each.
void askscreenio();
