// mkcat: whole host files, for descriptions, with the real cause when one
// cannot be read. Opening never
// waits for a FIFO's writer.
#include "mkcat/indexer/hostfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/hostfile.h"
#include "mkcat/language/description.h"

namespace mkcat {

std::string readhostfile(const std::string& path) {
    std::FILE* fp = host_openread(path);
    if (fp == nullptr) throw Error(std::string("cannot read: ") + std::strerror(errno));
    std::string bytes;
    char block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, fp)) > 0) bytes.append(block, n);
    int why = std::ferror(fp) ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(fp);
    if (why != 0) throw Error(std::string("cannot read: ") + std::strerror(why));
    return bytes;
}

}   // namespace mkcat
