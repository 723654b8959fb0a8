/*
 * Writes text, blanks and attributes to the report stream, through DOS calls, or straight into
 * video memory. In the put functions that take a flag, 0 means the report; the clearing and cursor
 * functions then do nothing. Direct writes share cursorpos: scrollcheck makes room first, then
 * store_cell fills a cell and moves on. What was written is brought to view by setcursor, so it
 * belongs before a wait for a key. setscreen has to run before direct output, since it works out
 * the attributes and the blank cell from the configuration.
 */
#include "console/screen.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "console/position.h"
#include "dos/conout.h"
#include "dos/hooks.h"
#include "dos/terminal.h"
#include "dos/video.h"
#include "state/configuration.h"
#include "state/state.h"
#include "state/target.h"

// A byte offset into video memory, two bytes a cell: row * 160 + column * 2. It is kept up to date
// in direct video only.
uint16_t cursorpos;
uint8_t normattr, highattr, statattr, curattr;
// The character in the low byte, the attribute in the high byte, in the order blank_cells stores
// them.
uint16_t blankcell;
uint8_t cgamode, cgaoff;

namespace {

constexpr int kRowBytes = 160;
// 65536 / 160 gives 409 whole rows, so the offset of every cell on the screen fits the 16 bits of
// cursorpos.
constexpr int kMaxRows = 0x10000 / kRowBytes;   // what one segment holds

// Blanks for the report stream, written a run at a time.
constexpr auto kBlankRun = [] {
    std::array<char, 256> run{};
    run.fill(' ');
    return run;
}();

// The screen scrolled since the last key read; text written after that
// scrolled something away that the user has not seen go.
bool scrolled = false;

// At least one row, or the start of the last row in scrollcheck would be negative.
int screen_rows() { return std::clamp(screenlines(), 1, kMaxRows); }

// The adapter follows the method, so a stored segment that does not match
// it (a foreign configuration file) cannot point the writes elsewhere than
// the screen that is shown.
uint16_t screensegment() { return conf.screenio == 1 ? kMonoSegment : kColorSegment; }

uint16_t crtc_index_port() { return conf.screenio == 1 ? 0x3b4 : 0x3d4; }

// Block writes blank the colour adapter during the next vertical retrace.
void block_begin() {
    if (!conf.snowchk) return;
    while (!(inportb(0x3da) & 0x08)) {
    }
    outportb(0x3d8, cgaoff);
}

void block_end() {
    if (conf.snowchk) outportb(0x3d8, cgamode);
}

// Stores the blank cell in cells [from, to) (byte offsets).
void blank_cells(size_t from, size_t to) {
    uint8_t* mem = screenmem();
    // Callers may pass an end beyond the segment; the cap and the test of at + 1 keep both bytes
    // of a cell inside it.
    to = std::min<size_t>(to, 0x10000);
    for (size_t at = from; at + 1 < to; at += 2) {
        mem[at] = static_cast<uint8_t>(blankcell & 0xff);
        mem[at + 1] = static_cast<uint8_t>(blankcell >> 8);
    }
}

// For callers outside a block write. scrollcheck calls blank_cells itself, because it already
// holds the block open for its move.
void fill_blank(size_t from, size_t to) {
    block_begin();
    blank_cells(from, to);
    block_end();
}

// One cell at cursorpos, written between two horizontal retraces.
void store_cell(char c, uint8_t attr) {
    uint8_t* mem = screenmem();
    if (conf.snowchk) {
        disable();
        // First lets a retrace that is already running end, then waits for the next to begin. The
        // rest of a running one could be too short for the two bytes. Interrupts are off so that
        // nothing comes between the wait and the write.
        while (inportb(0x3da) & 0x01) {
        }
        while (!(inportb(0x3da) & 0x01)) {
        }
    }
    mem[cursorpos] = static_cast<uint8_t>(c);
    // At offset 0xffff the attribute wraps to 0 instead of landing behind the segment.
    mem[static_cast<uint16_t>(cursorpos + 1)] = attr;
    // A scroll alone does not count; only text written after it, with no key read in between,
    // marks something as gone unseen.
    if (scrolled) scrolledaway = 1;
    enable();
    cursorpos = static_cast<uint16_t>(cursorpos + 2);
}

[[gnu::format(printf, 1, 2)]] void dos_sequence(const char* format, ...) {
    char seq[48];
    va_list args;
    va_start(args, format);
    std::vsnprintf(seq, sizeof seq, format, args);
    va_end(args);
    dos_putstr(seq);
}

// Reads no further than `width` bytes, so a caller may pass part of a longer text without a
// terminator.
int clamped_length(const char* s, int width) { return static_cast<int>(strnlen(s, static_cast<size_t>(width))); }

// Console output in direct video, character by character, as the BIOS
// teletype writes it: CR and LF move the cursor (scrolling at the bottom),
// backspace moves back, everything else is a cell in the current attribute.
bool video_teletype(char c) {
    // The result says whether the character was handled here; with DOS output it was not.
    if (!directvideo()) return false;
    if (c == '\r') {
        linestart();
    } else if (c == '\n') {
        newline(1);
    } else if (c == '\b') {
        // In column 0 it stays put instead of moving into the row above.
        if (cursorpos % kRowBytes != 0) cursorpos = static_cast<uint16_t>(cursorpos - 2);
    } else {
        putch(c, 1);
    }
    return true;
}

}   // namespace

int screenlines() {
    int cols, rows;
    return term_size(&cols, &rows) ? rows : conf.scrlines;
}

// readkey and rawkey call this before they wait: from then on the user counts as having seen the
// screen.
void keyseen() {
    scrolled = false;
    scrolledaway = 0;
}

bool directvideo() { return conf.screenio == 1 || conf.screenio == 2; }

uint8_t* screenmem() { return video_segment(screensegment()); }

void clrscr(int flag) {
    if (!flag) return;
    // Both notes are dropped whatever the method, but not for a report, which leaves the screen as
    // it is.
    menushown = msgshown = 0;
    if (!directvideo()) {
        dos_putstr("\x1b[H\x1b[2J");
        return;
    }
    fill_blank(0, static_cast<size_t>(screen_rows()) * kRowBytes);
    cursorpos = 0;
}

void clreol(int flag) {
    if (!flag) return;
    if (!directvideo()) {
        dos_putstr("\x1b[K");
        return;
    }
    // Ends at the start of the next row: from offset 330 in row 2 it blanks up to 480. The cursor
    // does not move.
    fill_blank(cursorpos, (cursorpos / kRowBytes + 1u) * kRowBytes);
}

void clreos(int flag) {
    if (!flag) return;
    if (!directvideo()) {
        dos_putstr("\x1b[0J");
        return;
    }
    fill_blank(cursorpos, static_cast<size_t>(screen_rows()) * kRowBytes);
}

// Where the program places the cursor it wants the user to see what it
// wrote, so the output goes out here whatever the method.
void setcursor(int flag) {
    if (!flag) return;
    if (!directvideo()) {
        conout_flush();
        return;
    }
    // The controller counts cells, not bytes: offset 166 is cell 83. It takes the number in two
    // halves, high byte in register 0eh and low byte in 0fh.
    uint16_t cell = cursorpos / 2;
    uint16_t index = crtc_index_port();
    outportb(index, 0x0e);
    outportb(index + 1, static_cast<uint8_t>(cell >> 8));
    outportb(index, 0x0f);
    outportb(index + 1, static_cast<uint8_t>(cell & 0xff));
    video_render(screensegment(), screen_rows());
    conout_flush();
}

// Makes room for `n` cells from the cursor on, by at most one row a call. On 25 rows there are
// 2000 cells, so 10 characters at cell 1990 already scroll, though they would just fit. newline
// passes 0 to catch a cursor below the last row.
void scrollcheck(int n) {
    if (!directvideo()) return;
    int cells = screen_rows() * 80;
    if (cursorpos / 2 + n < cells) return;
    uint8_t* mem = screenmem();
    size_t last_row = static_cast<size_t>(screen_rows() - 1) * kRowBytes;
    block_begin();
    // Source and target overlap by all but one row, so memcpy would not do.
    std::memmove(mem, mem + kRowBytes, last_row);
    blank_cells(last_row, last_row + kRowBytes);
    block_end();
    // The cursor follows its text up one row, so writing goes on where it left off.
    cursorpos = static_cast<uint16_t>(cursorpos - kRowBytes);
    menushown = 0;
    scrolled = true;
}

void putblanks(int n, int flag) {
    if (!flag) {
        // 300 blanks go out as 256 and 44. A negative count writes nothing, since a report cannot
        // step back.
        for (; n > 0; n -= static_cast<int>(kBlankRun.size())) {
            std::fwrite(kBlankRun.data(), 1, std::min(static_cast<size_t>(n), kBlankRun.size()), target.outfp);
        }
        return;
    }
    if (!directvideo()) {
        // At most one of the two loops runs: a negative count steps back without erasing.
        for (int i = 0; i < n; ++i) dos_putch(' ');
        for (int i = 0; i < -n; ++i) dos_putch('\b');
        return;
    }
    if (n < 0) {
        cursorpos = static_cast<uint16_t>(cursorpos + 2 * n);
        return;
    }
    scrollcheck(n);
    // These blanks take the normal attribute from blankcell, whatever curattr is; the padding of
    // putfield takes curattr.
    fill_blank(cursorpos, cursorpos + 2u * static_cast<unsigned>(n));
    cursorpos = static_cast<uint16_t>(cursorpos + 2 * n);
}

void putch(char c, int flag) {
    if (!flag) {
        std::fputc(c, target.outfp);
    } else if (!directvideo()) {
        dos_putch(c);
    } else {
        scrollcheck(1);
        store_cell(c, curattr);
    }
}

void putchars(const char* s, int n, int flag) {
    if (n <= 0) return;
    if (!flag) {
        std::fwrite(s, 1, static_cast<size_t>(n), target.outfp);
        return;
    }
    // Room is checked for each character, so a long run can scroll more than once. In direct video
    // a line feed in it is stored as a cell, not obeyed.
    for (int i = 0; i < n; ++i) putch(s[i], 1);
}

void putstr(const char* s, int flag) {
    if (!flag) {
        std::fputs(s, target.outfp);
        return;
    }
    if (!directvideo()) {
        for (; *s != '\0'; ++s) {
            // Form feed starts the highlight and tab ends it; neither is printed. A report gets
            // both bytes as they are.
            if (*s == '\f') {
                setattr(1);
            } else if (*s == '\t') {
                setattr(0);
            } else {
                dos_putch(*s);
            }
        }
        return;
    }
    // Tab returns to this attribute, not to the normal one as with DOS calls. Without a closing
    // tab the highlight stays on in curattr for later output.
    uint8_t attr_at_start = curattr;
    scrollcheck(static_cast<int>(std::strlen(s)));
    for (; *s != '\0'; ++s) {
        if (*s == '\n') {
            newline(1);
        } else if (*s == '\f') {
            curattr = highattr;
        } else if (*s == '\t') {
            curattr = attr_at_start;
        } else {
            store_cell(*s, curattr);
        }
    }
}

void puthighstr(const char* s) {
    if (!directvideo()) {
        setattr(1);
        dos_write(s, std::strlen(s));
        setattr(0);
        return;
    }
    // The highlight is handed to each cell, so curattr needs no restoring. Form feed and tab have
    // no special meaning here, unlike in putstr.
    scrollcheck(static_cast<int>(std::strlen(s)));
    for (; *s != '\0'; ++s) {
        if (*s == '\n') {
            newline(1);
        } else {
            store_cell(*s, highattr);
        }
    }
}

void putfield(int w, const char* s, int flag) {
    if (w <= 0) return;
    // A longer text is cut to the field and a shorter one padded, so exactly `w` characters are
    // written.
    int len = clamped_length(s, w);
    if (!flag) {
        std::fwrite(s, 1, static_cast<size_t>(len), target.outfp);
        putblanks(w - len, 0);
    } else if (!directvideo()) {
        dos_write(s, static_cast<size_t>(len));
        for (int i = len; i < w; ++i) dos_putch(' ');
    } else {
        // Asked once for the whole field, so that no scroll falls in the middle of it.
        scrollcheck(w);
        for (int i = 0; i < w; ++i) store_cell(i < len ? s[i] : ' ', curattr);
    }
}

void puttext(const char* s, int flag) { putfield(static_cast<int>(std::strlen(s)), s, flag); }

void puthighfield(int w, const char* s) {
    if (w <= 0) return;
    int len = clamped_length(s, w);
    if (!directvideo()) {
        setattr(1);
        dos_write(s, static_cast<size_t>(len));
        setattr(0);
        for (int i = len; i < w; ++i) dos_putch(' ');
        return;
    }
    scrollcheck(w);
    // The highlight ends with the text; the padding is normal, as it is with DOS calls.
    for (int i = 0; i < w; ++i) store_cell(i < len ? s[i] : ' ', i < len ? highattr : normattr);
}

void setcga(uint8_t mode, uint8_t colour) {
    outportb(0x3d9, colour);
    outportb(0x3d8, mode);
}

void setattr(int slot) {
    // An index out of range takes the nearest slot instead of reading past the colour tables.
    slot = std::clamp(slot, 0, 2);
    if (!directvideo()) {
        dos_sequence("\x1b[%u;3%u;4%um", conf.colattr[slot], conf.colfg[slot], conf.colbg[slot]);
        return;
    }
    const uint8_t attrs[3] = {normattr, highattr, statattr};
    curattr = attrs[slot];
}

uint8_t attrof(int slot) {
    // The configuration holds the colour digits that setattr puts in its sequences. The adapter
    // numbers them with the first and third bit swapped: 1 becomes 4 and 3 becomes 6.
    static const uint8_t pc_colour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    static const uint8_t code_bits[4] = {0x00, 0x08, 0x80, 0x88};
    slot = std::clamp(slot, 0, kColourSlots - 1);
    uint8_t fg = pc_colour[conf.colfg[slot] & 7];
    uint8_t bg = pc_colour[conf.colbg[slot] & 7];
    uint8_t code = conf.colattr[slot] <= 3 ? code_bits[conf.colattr[slot]] : 0;
    // Foreground in the low bits, background from bit 4 up: colour 7 on 0 with code 1 gives 7 + 0
    // + 8 = 0x0f.
    return static_cast<uint8_t>(fg + 16 * bg + code);
}

void plainattr() { dos_putstr("\x1b[0m"); }

// Leaves attributes and blank cell at 0 and the teletype hook off, so setscreen has to run again
// before direct output.
void resetscreen() {
    cursorpos = 0;
    scrolled = false;
    normattr = highattr = statattr = curattr = 0;
    blankcell = 0;
    cgamode = cgaoff = 0;
    conout_teletype(nullptr);
}

void setscreen(int reset) {
    // Set for both methods: video_teletype asks directvideo() for each character, so it follows a
    // later change of the setting.
    conout_teletype(video_teletype);
    normattr = curattr = attrof(0);
    highattr = attrof(1);
    statattr = attrof(2);
    // Needs normattr from above: attribute 7 gives 7 * 256 + 0x20 = 0x0720, a space in that
    // attribute.
    blankcell = static_cast<uint16_t>(normattr * 256 + 0x20);
    unsigned colour = conf.wantcolor ? 1 : 0;
    if (!directvideo()) {
        if (reset) dos_sequence("\x1b[=%uh", colour + 2);
    } else if (conf.screenio == 2) {
        // 0x2d without colour, 0x29 with it. Kept in cgamode because block_end writes it back
        // after each block write.
        cgamode = static_cast<uint8_t>(0x2d - 4 * colour);
        setcga(cgamode, static_cast<uint8_t>(attrof(3) + 0x30));
    }
}
