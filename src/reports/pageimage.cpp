// The page image in core.
#include "reports/pageimage.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "dos/memory.h"

PageImage page;

namespace {

// The offsets are worked out from page.g on every call, so L and N must not change while a block
// laid out by them is in use.
size_t lengthsbytes() { return sizeof(uint16_t) * page.g.N * page.g.L; }
char* headers() { return page.buffer + lengthsbytes(); }
size_t rowbytes() { return size_t{page.g.M} + page.g.W + kRowExtra; }
size_t headerslot() { return size_t{page.g.W} + 1; }
size_t lineslot() { return size_t{page.g.cw} + 1; }
int arealines() { return std::max(0, int{page.g.L} - int{page.H}); }
size_t areasize() { return lineslot() * static_cast<size_t>(arealines()) + kSlotSpare; }
// The whole slot must fit: after the last line slot equals areaend, and text put there is dropped.
bool inarea() { return page.slot + lineslot() <= page.areaend; }
// Room left in the current slot for at most n characters.
int slotroom(int n) { return inarea() ? std::min(n, page.g.cw - page.pos) : 0; }

}   // namespace

// A page shorter than its title lines (the title and the backups line)
// still holds them: the block is sized for at least that many lines.
constexpr uint16_t kTitleLines = 2;

bool pagealloc() {
    const PageGeometry& g = page.g;
    // W + N bytes a line cover a header slot (W + 1) or N line slots (cw + 1 each), as N * cw is
    // at most W. With W = 80, N = 2, cw = 39 and L = 60, two headers and 58 lines take 162 + 4640
    // of 82 * 60 = 4920 bytes.
    page.size =
        lengthsbytes() + (size_t{g.W} + g.N) * std::max(g.L, kTitleLines) + size_t{kSlotSpare} * g.N + rowbytes();
    page.buffer = static_cast<char*>(core_alloc(page.size));
    page.lengths = reinterpret_cast<uint16_t*>(page.buffer);
    page.row = page.buffer + page.size - rowbytes();
    return page.buffer != nullptr;
}

void pagefree() {
    core_free(page.buffer);
    page.buffer = nullptr;
}

void pageclear() {
    // H goes to 0 first, since pageclearcolumns clears from the slot after the last header line.
    page.H = 0;
    page.heading = kNoHeading;
    pageclearcolumns();
}

void pageclearcolumns() {
    char* columns = headers() + page.H * headerslot();
    std::memset(page.buffer, 0, lengthsbytes());
    std::memset(columns, 0, static_cast<size_t>(page.row - columns));
    // With slot at areaend there is no room, so whatever is put before startcolumn is dropped.
    page.slot = page.areaend = columns;
    page.pos = 0;
}

void putheader(const char* text) {
    char* line = headers() + page.H * headerslot();
    std::strncpy(line, text, page.g.W);
    line[page.g.W] = '\0';
    ++page.H;
}

// Runs after the last putheader: H fixes both where the areas begin and how many lines each one
// has.
void placecolumns() {
    char* area = headers() + page.H * headerslot();
    for (int i = 0; i < page.g.N; ++i, area += areasize()) page.colstart[i] = area;
}

void startcolumn(int k) {
    page.slot = page.colstart[k];
    // A column has L lengths whatever H is, so columnlength finds line j of column c at c * L + j.
    page.length = page.lengths + k * page.g.L;
    page.areaend = page.slot + lineslot() * static_cast<size_t>(arealines());
    page.pos = 0;
}

int slotputn(const char* text, int n) {
    const int room = slotroom(n);
    char* out = page.slot + page.pos;
    // The texts of an entry are short (names, numbers, dates): copying
    // them a byte at a time beats measuring them first.
    int len = 0;
    while (len < room && text[len] != '\0') {
        out[len] = text[len];
        ++len;
    }
    page.pos = static_cast<uint16_t>(page.pos + len);
    return len;
}

int slotput(const char* text) { return slotputn(text, INT_MAX); }

void slotbytes(const char* bytes, int n) {
    const int room = slotroom(n);
    // A negative room, from a negative n, would become a huge count in the cast below.
    if (room <= 0) return;
    std::memcpy(page.slot + page.pos, bytes, static_cast<size_t>(room));
    page.pos = static_cast<uint16_t>(page.pos + room);
}

void slotblanks(int n) {
    int room = slotroom(n);
    if (room <= 0) return;
    std::memset(page.slot + page.pos, ' ', static_cast<size_t>(room));
    page.pos = static_cast<uint16_t>(page.pos + room);
}

void finishline() {
    uint16_t length = page.pos;
    page.pos = 0;
    // A line past the last slot resets pos but stores no length, so page.length stays out of the
    // next column's entries.
    if (!inarea()) return;
    page.slot[page.g.cw] = '\0';
    page.slot += lineslot();
    *page.length++ = length;
}

char* fillblanks(char* at, int n) {
    if (n <= 0) return at;
    std::memset(at, ' ', static_cast<size_t>(n));
    return at + n;
}

const char* headerline(int h) { return headers() + static_cast<size_t>(h) * headerslot(); }

const char* columnline(int c, int j) { return page.colstart[c] + static_cast<size_t>(j) * lineslot(); }

int columnlength(int c, int j) { return page.lengths[c * page.g.L + j]; }
