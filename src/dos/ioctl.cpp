#include "dos/ioctl.h"

namespace {

// A character device that is the console input and output, cooked.
constexpr uint16_t kConsoleInfo = 0x80d3;

uint16_t console_info = kConsoleInfo;

}   // namespace

int dos_getdevinfo(int handle, uint16_t* info) {
    if (handle != 1) return 1;
    *info = console_info;
    return 0;
}

int dos_setdevinfo(int handle, uint16_t info) {
    if (handle != 1) return 1;
    // The device bits cannot be changed, only the low control bits.
    console_info = static_cast<uint16_t>((kConsoleInfo & 0xff00) | (info & 0x00ff) | 0x80);
    return 0;
}

void dos_resetdevinfo() { console_info = kConsoleInfo; }
