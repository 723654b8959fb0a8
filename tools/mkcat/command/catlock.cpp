/*
 * Ties a catalogue's file lock to an object's lifetime: the constructor works out the wait, then
 * takes the lock or throws Error, and the destructor releases it. Between the two, check()
 * compares the locked file with the one now at the path.
 */
#include "mkcat/command/catlock.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dos/errline.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr double kDefaultWait = 60;

// The seconds that MKCAT_LOCK_WAIT allows, or the default.
double allowed_wait() {
    const char* text = std::getenv("MKCAT_LOCK_WAIT");
    if (text == nullptr || *text == '\0') return kDefaultWait;
    char* end = nullptr;
    double seconds = std::strtod(text, &end);
    // Written as a negated comparison so that NaN, which strtod reads as a number, is refused like
    // a negative value. "0.5" passes, while "5s" fails on the s left over.
    if (*end != '\0' || !(seconds >= 0))
        throw Error(std::string("MKCAT_LOCK_WAIT=") + text + ": not a number of seconds");
    return seconds;
}

}   // namespace

CatalogueLock::CatalogueLock(const std::string& name, const std::string& path) : catname(name), catpath(path) {
    double seconds = allowed_wait();
    auto waiting = [&] { errline("mkcat: " + name + ": waiting for another program that is changing it"); };
    if (dos_lockfile(path, seconds, waiting, &lock) == 0) return;
    if (errno != ETIMEDOUT) throw Error(std::string("cannot lock: ") + std::strerror(errno));
    char held[96];
    std::snprintf(held, sizeof held, "still in use after %g seconds; nothing changed", seconds);
    throw Error(held);
}

CatalogueLock::~CatalogueLock() { dos_unlock(&lock); }

void CatalogueLock::check() const {
    if (!dos_lockcurrent(lock, catpath)) throw Error("changed by another program meanwhile; nothing written");
}

}   // namespace mkcat
