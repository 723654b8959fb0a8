/*
 * Holds the report target; resettarget restores the same values it starts with.
 */
#include "state/target.h"

#include "dos/conout.h"

OutputTarget target = {'S', 1, 0, ',', dos_stdout(), 0, 0, 0};

void resettarget() { target = OutputTarget{'S', 1, 0, ',', dos_stdout(), 0, 0, 0}; }
