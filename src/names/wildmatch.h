// The one wildcard matcher of the program.
#pragma once

// 1 when `text` matches `pattern`, else 0; either may be nullptr (never
// matches). Text letters are upper-cased before comparing.
int wildmatch(const char* pattern, const char* text);
