// mkcat: the limits of the database file.
#include "mkcat/language/limits.h"

#include "mkcat/language/description.h"

namespace mkcat {

void checkcount(size_t count, const char* entries) {
    // Called before an entry is added: with 65533 entries one more fits, with 65534 none does.
    if (count >= kMaxEntries) throw Error("more than " + std::to_string(kMaxEntries) + " " + entries);
}

void checkentrydisk(size_t disk) {
    // The index starts at 0 and the message counts from 1, so index 32768 is reported as disk
    // 32769.
    if (disk > 0x7fff)
        throw Error("an entry on disk " + std::to_string(disk + 1) + " (only 32768 disks can hold entries)");
}

void checktext(const std::string& text, const char* what, size_t longest) {
    std::string name(what);
    if (text.size() > longest) throw Error(name + " longer than " + std::to_string(longest) + " characters");
    for (char c : text) {
        if (c == '\n') throw Error(name + " holds a line feed");
        if (c == '\0') throw Error(name + " holds a NUL");
        // Where char is signed, E9h is negative and would pass this test without the cast.
        if (static_cast<unsigned char>(c) > 0x7f) throw Error(name + " holds a character above 7Fh");
    }
}

}   // namespace mkcat
