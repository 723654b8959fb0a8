#include "dos/video.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dos/charmap.h"
#include "dos/terminal.h"

namespace {

constexpr size_t kSegmentBytes = 0x10000;
constexpr int kColumns = 80;

std::vector<uint8_t> mono_memory(kSegmentBytes);
std::vector<uint8_t> colour_memory(kSegmentBytes);
std::array<uint8_t, 0x400> ports{};
std::array<uint8_t, 32> crtc_mono{};
std::array<uint8_t, 32> crtc_colour{};
bool retrace_phase = false;

// What the terminal shows, cell by cell; empty when unknown.
std::vector<uint16_t> shown;
uint16_t shown_segment = 0;
int shown_rows = 0;
bool active = false;   // the terminal shows the renderer's screen

std::array<uint8_t, 32>* crtc_of(uint16_t data_port) {
    if (data_port == 0x3b5) return &crtc_mono;
    if (data_port == 0x3d5) return &crtc_colour;
    return nullptr;
}

// PC colour number to ANSI colour number (the mapping is its own inverse).
int ansi_colour(int pc) {
    static const int table[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return table[pc & 7];
}

// What the monochrome adapter makes of the colours: black on white is
// reverse video, foreground 1 on black underlined, black on black nothing
// visible, anything else plain.
const char* mono_look(uint8_t attr) {
    int fg = attr & 7, bg = (attr >> 4) & 7;
    if (fg == 0 && bg == 7) return ";7";
    if (bg != 0) return "";
    if (fg == 0) return ";8";
    return fg == 1 ? ";4" : "";
}

void append_sgr(std::string& out, uint8_t attr, bool mono) {
    char sgr[48];
    const char* bright = (attr & 0x08) ? ";1" : "";
    const char* blink = (attr & 0x80) ? ";5" : "";
    if (mono) {
        std::snprintf(sgr, sizeof sgr, "\x1b[0%s%s%sm", mono_look(attr), bright, blink);
    } else {
        std::snprintf(sgr, sizeof sgr, "\x1b[0;3%d;4%d%s%sm", ansi_colour(attr & 7), ansi_colour((attr >> 4) & 7),
                      bright, blink);
    }
    out += sgr;
}

// The cell's character as console output shows it too.
void append_glyph(std::string& out, uint8_t ch) { out += screen_glyph(ch); }

void append_goto(std::string& out, int row, int col) {
    char pos[32];
    std::snprintf(pos, sizeof pos, "\x1b[%d;%dH", row + 1, col + 1);
    out += pos;
}

// Every row is placed explicitly, so a terminal of any width shows the
// rows where they belong. On a terminal wider than 80 columns the colours
// of a row's last cell go on to the terminal's right edge, so that no row
// shows two fills.
void render_cells(const uint8_t* mem, int rows, bool mono, bool wide, std::string& out) {
    int last_attr = -1;
    int next_cell = -1;   // where the terminal writes next without a move
    for (int cell = 0; cell < rows * kColumns; ++cell) {
        uint16_t value = static_cast<uint16_t>(mem[cell * 2] | (mem[cell * 2 + 1] << 8));
        if (shown[cell] == value) continue;
        shown[cell] = value;
        if (cell != next_cell || cell % kColumns == 0) append_goto(out, cell / kColumns, cell % kColumns);
        uint8_t attr = mem[cell * 2 + 1];
        if (attr != last_attr) append_sgr(out, attr, mono);
        last_attr = attr;
        append_glyph(out, mem[cell * 2]);
        if (wide && cell % kColumns == kColumns - 1) out += "\x1b[K";
        next_cell = cell + 1;
    }
    if (last_attr >= 0) out += "\x1b[0m";
}

}   // namespace

uint8_t* video_segment(uint16_t segment) {
    if (segment == kMonoSegment) return mono_memory.data();
    if (segment == kColorSegment) return colour_memory.data();
    return nullptr;
}

void outportb(uint16_t port, uint8_t value) {
    port &= 0x3ff;
    if (auto* crtc = crtc_of(port)) (*crtc)[ports[port - 1] & 31] = value;
    ports[port] = value;
}

uint8_t inportb(uint16_t port) {
    if ((port & 0x3ff) == 0x3da) {
        // Retrace comes and goes on every read, so each wait ends at once.
        retrace_phase = !retrace_phase;
        return retrace_phase ? 0x09 : 0x00;
    }
    return ports[port & 0x3ff];
}

void disable() {}
void enable() {}

uint8_t port_written(uint16_t port) { return ports[port & 0x3ff]; }

uint8_t crtc_register(uint16_t data_port, uint8_t reg) {
    auto* crtc = crtc_of(data_port);
    return crtc != nullptr ? (*crtc)[reg & 31] : 0;
}

void video_render(uint16_t segment, int rows) {
    const uint8_t* mem = video_segment(segment);
    if (mem == nullptr || rows <= 0) return;
    if (rows * kColumns * 2 > static_cast<int>(kSegmentBytes)) rows = kSegmentBytes / (kColumns * 2);
    std::string out;
    if (segment != shown_segment || shown.size() != static_cast<size_t>(rows * kColumns)) {
        // Drawn afresh: what stands outside the 80 columns goes too.
        out = kTermClearScreen;
        shown.assign(static_cast<size_t>(rows * kColumns), 0xffff);
        shown_segment = segment;
    }
    shown_rows = rows;
    active = true;
    int cols, termrows;
    bool wide = term_size(&cols, &termrows) && cols > kColumns;
    render_cells(mem, rows, segment == kMonoSegment, wide, out);
    uint16_t data_port = segment == kMonoSegment ? 0x3b5 : 0x3d5;
    int cursor = (crtc_register(data_port, 0x0e) << 8) | crtc_register(data_port, 0x0f);
    append_goto(out, (cursor / kColumns) % rows, cursor % kColumns);
    term_write(out.data(), out.size());
}

void video_invalidate() { shown.clear(); }

void video_leave() {
    // What direct video wrote after the last render (an echo, a scroll) is
    // still owed to the terminal; draw it before console output takes over.
    if (active) video_render(shown_segment, shown_rows);
    shown.clear();
    active = false;
}

void video_redraw() {
    if (!active) return;
    int cols, rows;
    if (!term_size(&cols, &rows)) rows = shown_rows;
    shown.clear();
    video_render(shown_segment, rows);
}

void video_reset() {
    std::fill(mono_memory.begin(), mono_memory.end(), 0);
    std::fill(colour_memory.begin(), colour_memory.end(), 0);
    ports.fill(0);
    crtc_mono.fill(0);
    crtc_colour.fill(0);
    video_leave();
}
