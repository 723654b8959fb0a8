/*
 * Turns a volume name or a number counted from 1 into an index into the catalogue's disks, which
 * it only reads, and throws Error unless exactly one disk fits.
 */
#include "mkcat/command/diskchoice.h"

#include <vector>

#include "mkcat/indexer/adddisk.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/language/tokens.h"

namespace mkcat {

size_t diskbyvolume(const Catalogue& cat, const std::string& volume) {
    std::vector<size_t> found;
    for (size_t i = 0; i < cat.disks.size(); ++i) {
        if (volumekey(cat.disks[i].volume) == volumekey(volume)) found.push_back(i);
    }
    std::string name = shown(volumekey(volume));
    if (found.empty()) throw Error("no disk " + name + " in the catalogue");
    if (found.size() > 1) {
        // Indexes 0 and 1 are shown as disks 1 and 2, the numbers that --disk takes.
        throw Error(std::to_string(found.size()) + " disks are named " + name + " (disks " +
                    std::to_string(found[0] + 1) + " and " + std::to_string(found[1] + 1) +
                    "): say which with --disk N, as mkcat describe numbers them");
    }
    return found[0];
}

size_t diskbynumber(const Catalogue& cat, const std::string& number) {
    // A number that cannot be read leaves n at 0 and so gets the same message as 0 or one past the
    // last disk.
    uint32_t n = 0;
    try {
        n = mkcat::number(number, 0xffff);
    } catch (const Error&) {
    }
    if (n == 0 || n > cat.disks.size()) {
        throw Error("--disk " + number + ": the catalogue has disks 1 to " + std::to_string(cat.disks.size()));
    }
    return n - 1;
}

}   // namespace mkcat
