// What every report does around its stream: after each line, a write error
// ends the report and a Ctrl-Break asks whether to stop; at the end the
// stream is closed.
#pragma once

// What reportcheck found after a written line.
constexpr int kReportGoOn = 0;
constexpr int kReportFailed = 1;    // write error: message shown, stream closed
                                    // (unless the screen), outfp standard output
constexpr int kReportAborted = 2;   // the user answered Y to "Abort printing";
                                    // the stream is still open, breakflag set
// Every report's stream opens with this: no abort answered yet, and a
// printer that stops taking the report still answers Ctrl-Break with
// "Abort printing (Y/N)? " (Y gives up what it has not taken).
void startcheck();
// Runs after each line or row a report writes: checks the stream for a
// write error, polls the keyboard so that a pending Ctrl-Break arrives and,
// when breakflag is set, asks whether to abort (N clears breakflag). An
// abort answered while the printer was stuck ends the report here.
int reportcheck();
// Closes the printer, disk or export stream (not the screen) and sets outfp
// back to standard output. 0, or 1 with "Output error (full disk?)" shown
// when the close failed.
int closedest();
// Closes the report stream (not the screen) without a word on how the
// close went, the printer giving up what it has not taken, and sets outfp
// back to standard output: the way out in the middle of a report, or for
// one that got nothing (a printer command may well fail on empty input).
void dropdest();
