/*
 * Reads the local date and time of day, and pauses the program.
 */
#include "dos/clock.h"

#include <sys/time.h>

#include <unistd.h>

#include <ctime>

#include "dos/terminal.h"

namespace {

// Seconds and microseconds come from one reading, so the hundredths belong to the second returned
// with them.
struct tm local_now(suseconds_t* usec) {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    if (usec != nullptr) *usec = tv.tv_usec;
    time_t secs = tv.tv_sec;
    struct tm parts;
    localtime_r(&secs, &parts);
    return parts;
}

}   // namespace

DosDate dos_getdate() {
    struct tm t = local_now(nullptr);
    // tm_year counts from 1900 and tm_mon from 0.
    return {static_cast<uint16_t>(t.tm_year + 1900), static_cast<uint8_t>(t.tm_mon + 1),
            static_cast<uint8_t>(t.tm_mday)};
}

DosTime dos_gettime() {
    suseconds_t usec = 0;
    struct tm t = local_now(&usec);
    // 999999 microseconds give 99, so the value stays below 100.
    return {static_cast<uint8_t>(t.tm_hour), static_cast<uint8_t>(t.tm_min), static_cast<uint8_t>(t.tm_sec),
            static_cast<uint8_t>(usec / 10000)};
}

void dos_idle(int ms) {
    term_flush();
    usleep(static_cast<useconds_t>(ms) * 1000);
}
