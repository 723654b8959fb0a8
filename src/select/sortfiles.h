// The sort menu and the sort of the selection.
#pragma once

// With `preset` 0 asks for the keys in the sort menu; otherwise uses the
// keys already in sortkeys. Then sorts the first nselected entries of
// worklist, unless the first key is 0. 0 on success, 1 when the menu
// failed or was aborted (worklist untouched).
int sortfiles(int preset);
