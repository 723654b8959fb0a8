// The printer's character code. TALBRICK_PRNCODE=utf-8 sends the characters
// 80h-FFh written to the printer as UTF-8; form feeds and the other control
// codes stay, and control strings always go as they stand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The printer stream in the character code TALBRICK_PRNCODE asks for:
// the stream itself, or one over it that sends 80h-FFh as UTF-8 (and owns
// and closes it). nullptr, the printer closed, when that cannot be made.
FILE* prncode_stream(FILE* printer);
// The stream is about to be closed: when it is the printer stream, later
// streams are none of the printer's business.
void prncode_closing(FILE* stream);
// Printer control bytes, written to a DOS stream as they stand: the
// printer's character code leaves them alone. The printer gets them at
// once, by themselves; a disk file with the rest of its block.
void dos_putcontrol(FILE* stream, const uint8_t* bytes, size_t n);
// True while dos_putcontrol sends control bytes.
bool control_bytes_now();
