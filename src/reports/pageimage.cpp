// The page image in core.
#include "reports/pageimage.h"

#include <algorithm>
#include <cstring>

#include "dos/memory.h"

PageImage page;

namespace {

size_t headerslot() { return size_t{page.g.W} + 1; }
size_t lineslot() { return size_t{page.g.cw} + 1; }
int arealines() { return std::max(0, int{page.g.L} - int{page.H}); }
size_t areasize() { return lineslot() * static_cast<size_t>(arealines()) + kSlotSpare; }
bool inarea() { return page.slot + lineslot() <= page.areaend; }

}  // namespace

// A page shorter than its title lines (the title and the backups line)
// still holds them: the block is sized for at least that many lines.
constexpr uint16_t kTitleLines = 2;

bool pagealloc() {
    const PageGeometry& g = page.g;
    page.size = (size_t{g.W} + g.N) * std::max(g.L, kTitleLines) + size_t{kSlotSpare} * g.N;
    page.buffer = static_cast<char*>(core_alloc(page.size));
    return page.buffer != nullptr;
}

void pagefree() {
    core_free(page.buffer);
    page.buffer = nullptr;
}

void pageclear() {
    std::memset(page.buffer, 0, page.size);
    page.H = 0;
    page.slot = page.buffer;
    page.areaend = page.buffer;
    page.pos = 0;
}

void putheader(const char* text) {
    char* line = page.buffer + page.H * headerslot();
    std::strncpy(line, text, page.g.W);
    line[page.g.W] = '\0';
    ++page.H;
}

void placecolumns() {
    char* area = page.buffer + page.H * headerslot();
    for (int i = 0; i < page.g.N; ++i, area += areasize()) page.colstart[i] = area;
}

void startcolumn(int k) {
    page.slot = page.colstart[k];
    page.areaend = page.slot + lineslot() * static_cast<size_t>(arealines());
    page.pos = 0;
}

void slotputn(const char* text, int n) {
    if (!inarea() || n <= 0) return;
    int room = page.g.cw - page.pos;
    int len = static_cast<int>(strnlen(text, static_cast<size_t>(n)));
    len = std::min(len, room);
    std::memcpy(page.slot + page.pos, text, static_cast<size_t>(std::max(len, 0)));
    if (len > 0) page.pos = static_cast<uint16_t>(page.pos + len);
}

void slotput(const char* text) { slotputn(text, static_cast<int>(std::strlen(text))); }

void slotblanks(int n) {
    static const char kBlanks[] = "                                ";
    constexpr int kRun = sizeof kBlanks - 1;
    for (; n > 0; n -= kRun) slotputn(kBlanks, std::min(n, kRun));
}

void finishline() {
    page.pos = 0;
    if (!inarea()) return;
    page.slot[page.g.cw] = '\0';
    page.slot += lineslot();
}

const char* headerline(int h) { return page.buffer + static_cast<size_t>(h) * headerslot(); }

const char* columnline(int c, int j) { return page.colstart[c] + static_cast<size_t>(j) * lineslot(); }
