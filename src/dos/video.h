// The PC video hardware: text memory of the monochrome (B000h) and colour
// (B800h) adapters, the CRT controller, the CGA mode, colour-select and
// status registers, and a renderer that shows the text memory on the
// terminal.
#pragma once

#include <cstdint>

constexpr uint16_t kMonoSegment = 0xB000;
constexpr uint16_t kColorSegment = 0xB800;

// 64 KiB of text memory for segment B000h or B800h; nullptr for any other
// segment. A 16-bit offset therefore always stays inside it.
uint8_t* video_segment(uint16_t segment);

void outportb(uint16_t port, uint8_t value);
uint8_t inportb(uint16_t port);
// The interrupt flag; nothing waits on it here.
void disable();
void enable();

// Last value written to a port or, for 3B5h/3D5h, to CRT controller
// register `reg` behind it (tests and the renderer).
uint8_t port_written(uint16_t port);
uint8_t crtc_register(uint16_t data_port, uint8_t reg);

// Draws the cells of `rows` rows of `segment` that changed since the last
// render and puts the terminal cursor where the CRT controller (3B4h for
// B000h, 3D4h for B800h) has it. Colours are PC attributes as SGR codes;
// B000h shows them as the monochrome adapter does (underline, bright,
// reverse video).
void video_render(uint16_t segment, int rows);
// The terminal no longer shows what was rendered (a child wrote on it): the
// next render draws everything.
void video_invalidate();
// Console output goes to the terminal itself now (DOS calls).
void video_leave();
// Draws the screen again, at the terminal's new size, when the terminal
// shows the renderer's screen (after a resize or a stop).
void video_redraw();
// Tests: blank text memory, ports and renderer state.
void video_reset();
