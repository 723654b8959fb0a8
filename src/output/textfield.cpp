// Line-feed-terminated text fields of the program's files.
#include "output/textfield.h"

#include <cstring>

char* fgetstr(char* buf, int capacity, FILE* stream) {
    if (capacity < 1) return nullptr;
    for (int i = 0; i < capacity; ++i) {
        int c = std::getc(stream);
        if (c == EOF) {
            buf[i] = '\0';
            return nullptr;
        }
        buf[i] = static_cast<char>(c & 0x7f);
        if (buf[i] == '\n') {
            buf[i] = '\0';
            return buf;
        }
    }
    // Full without a line feed: the last byte gives way to the end, and the
    // rest of the line is left for the next read.
    buf[capacity - 1] = '\0';
    return buf;
}

int fputstr(FILE* stream, const char* text) {
    size_t n = std::strlen(text);
    if (std::fwrite(text, 1, n, stream) != n) return -1;
    return std::putc('\n', stream) == EOF ? -1 : 0;
}
