// Ending by a signal: every signal whose default ends the program first
// removes the temporary file being written and gives the terminal back
// (when term_start took it), then ends the program as it would have; but
// the file size limit (SIGXFSZ) fails the write instead. A signal ignored
// when the program started stays ignored.
#pragma once

// Installs the handlers; the program's start-up (term_start) and mkcat call
// it once, before anything else changes a signal.
void ending_signals();
