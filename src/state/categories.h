// The predefined categories inserted with Alt+letter in line input.
#pragma once

// Fills conf.catstr with the defaults (B, G, U, W).
void initcats();
// The category text of an Alt+letter scan code, or nullptr when the scan
// code is no letter key.
const char* category_of_scan(int scan);
