// Line ends, cursor positions and the bell.
#pragma once

void newline(int flag);
void linestart();
void gotoxy(int col, int row, int flag);
void beep();
