// The program: start-up, then the main menu until the user quits.
#pragma once

int talbrick_main(int argc, char** argv);
