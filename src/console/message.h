// Messages, lines of text and right-aligned numbers on the console.
#pragma once

#include <cstdint>

// Message flags, added together.
constexpr int kMsgStatus = 1;   // on the status line (last row)
constexpr int kMsgNoBeep = 2;
constexpr int kMsgNoWait = 4;     // no " - hit any key", no key wait
constexpr int kMsgSameLine = 8;   // no new line first (without kMsgStatus)

// What a message that waits adds after its text.
constexpr char kHitAnyKey[] = " - hit any key";

void message(const char* text, int flags);
// A line of advice under the message before it: on a new line, in the
// normal colours, the text as it stands (no highlight codes) cut to 79
// characters; no wait.
void hint(const char* text);
// The text as it stands, then the end of the line.
void putplainline(const char* text);
int putlong(int32_t value, int width, int flag);
int putint(int16_t value, int width, int flag);
void putline(const char* text, int flag);
