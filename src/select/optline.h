// The option lines of the selection dialogs and the sort menu: numbers
// typed on one line, separated by commas and blanks.
#pragma once

#include <cstdint>

// What one dialog allows and says.
struct OptionLine {
    int capacity;          // getname capacity of the line
    int most;              // numbers allowed
    const char* toomany;   // shown when one more token comes
    const char* bad;       // shown before a token without a number
};

// Reads a line into numbers and *count. An empty line gives the single
// number 0. 1 after Esc (with the line input's notice), after an error
// message, or after `what` for a line of separators only.
int readoptions(const OptionLine& line, int32_t* numbers, uint16_t* count);

// Shows `refusal` and the number (an option that is not allowed); 1.
int refuseoption(const char* refusal, int32_t number);
