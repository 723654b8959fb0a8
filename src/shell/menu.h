// The one-key main menu.
#pragma once

// Rows the menu needs: its six lines, a blank line, the prompt, the echo of
// the key and a message under it.
constexpr int kMenuRows = 10;

// Draws the menu, reads command keys and dispatches them until the user
// quits (which ends the program). A notice, when given, stands under the
// first prompt until the first key.
[[noreturn]] void menuloop(const char* notice = nullptr);
// One pass of the loop: draw or reuse the prompt, read a key, run it.
void menupass();
