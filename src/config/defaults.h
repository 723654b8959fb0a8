// The built-in defaults of the settings.
#pragma once

#include "config/limits.h"

// Built-in defaults (limits from the free core, screen set up with reset).
void defconf();
// The limits the last defconf chose from the free core.
Limits deflimits();
// Values at program start, before defconf: what defconf leaves alone
// (screen I/O, colours, screen size, categories) included, and no limits
// chosen yet. For tests.
void resetconf();
