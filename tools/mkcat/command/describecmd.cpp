// mkcat describe: the catalogue read as the program reads it and written in
// the description language, checked against the file it came from.
#include "mkcat/command/describecmd.h"

#include <cstdio>

#include "mkcat/language/decode.h"
#include "mkcat/language/describe.h"

namespace mkcat {

namespace {

size_t firstdifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return i;
}

// What the user should know of a file the description does not give back
// byte for byte.
void notedifferences(const CatalogueFile& file, const Decoded& d, const std::string& text) {
    const char* name = file.name.c_str();
    if (!d.whole) std::fprintf(stderr, "mkcat: %s: damaged; described up to where it stops reading\n", name);
    if (d.trailing != 0) std::fprintf(stderr, "mkcat: %s: %zu bytes after the last entry left out\n", name, d.trailing);
    std::string again = write(parse(text));
    std::string kept = file.bytes.substr(0, file.bytes.size() - d.trailing);
    if (again == kept) return;
    std::fprintf(stderr,
                 "mkcat: %s: texts described as the program reads them; written back, the bytes differ from byte %zu "
                 "on\n",
                 name, firstdifference(again, kept));
}

}   // namespace

std::string describefile(const CatalogueFile& file) {
    Decoded d = decode(file.bytes);
    std::string text = describe(d.cat);
    notedifferences(file, d, text);
    return text;
}

int describecommand(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fputs("usage: mkcat describe DATABASE\n", stderr);
        return 2;
    }
    try {
        std::string text = describefile(readcataloguefile(args[1]));
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
            std::fputs("mkcat: cannot write the description\n", stderr);
            return 1;
        }
    } catch (const Error& e) {
        std::fprintf(stderr, "mkcat: %s: %s\n", args[1].c_str(), e.what());
        return 1;
    }
    return 0;
}

}   // namespace mkcat
