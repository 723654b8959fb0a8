// The fixed pauses: ready the printer, more, back to the menu, what.
#pragma once

void readyprinter();
void more();
void menuwait();
void what();
