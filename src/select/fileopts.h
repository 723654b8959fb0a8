// The question of each file selection option.
#pragma once

// Asks for the value of option n (0 to 15) and stores it in criteria.
// 0 when the dialog goes on, 1 when it fails.
int askfileoption(int n);
