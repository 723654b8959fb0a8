// The one-key main menu.
#pragma once

// Draws the menu, reads command keys and dispatches them until the user
// quits (which ends the program).
[[noreturn]] void menuloop();
// One pass of the loop: draw or reuse the prompt, read a key, run it.
void menupass();
