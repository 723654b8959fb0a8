#include "mkcat/command/wholefile.h"

#include <cerrno>
#include <cstdio>

#include "dos/files.h"
#include "dos/hostfile.h"

namespace mkcat {

bool readwhole(const std::string& path, std::string* bytes) {
    FILE* fp = host_openread(path);
    if (fp == nullptr) return false;
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, fp)) > 0;) bytes->append(block, n);
    int why = errno;
    bool read = std::ferror(fp) == 0;
    std::fclose(fp);
    errno = why;
    return read;
}

bool writewhole(const std::string& path, const std::string& bytes) {
    DosTempFile t;
    if (host_tempcreate(path, &t) != 0) return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), t.fp) != bytes.size()) {
        int why = errno;
        dos_tempdiscard(&t);
        errno = why;
        return false;
    }
    return dos_tempcommit(&t) == 0;
}

}  // namespace mkcat
