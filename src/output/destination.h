// Where a report goes: the destination question, the disk-file options,
// the page geometry for the destination and the report stream.
#pragma once

// Asks where the report goes, adjusts the page geometry and opens outfp.
// 0 when the stream is open, 1 when cancelled or failed (message shown).
int opendest(int force_screen, int screen_page, int allow_export);
