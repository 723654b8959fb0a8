// A report on the screen pauses with "--More--" each time a screenful has
// been written since the last pause, so that nothing scrolls away unread.
#pragma once

// At the start of a report's stream: nothing written yet.
void screenpagestart();
// Before each line of a report, of `width` characters: on the screen, once
// the rows of the screen but one have been written since the start or the
// last pause, "--More--" waits for a key (Ctrl-C there sets breakflag). A
// line wider than the screen takes a row for each 80 characters begun.
// Elsewhere nothing.
void screenline(int width);
