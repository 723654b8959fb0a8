// The colour setup screen: attribute, foreground and background of each
// colour slot, and the border on the colour adapter.
#pragma once

// Runs the screen until Enter; every change is in force at once.
void setcolors();
