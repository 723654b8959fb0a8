// mkcat describe: the catalogue read as the program reads it and written in
// the description language, checked against the file it came from.
#include "mkcat/command/describecmd.h"

#include <cstdio>

#include "dos/errline.h"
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
    const std::string heading = "mkcat: " + file.name + ": ";
    if (!d.whole) errline(heading + "damaged; described up to where it stops reading");
    if (d.trailing != 0) errline(heading + std::to_string(d.trailing) + " bytes after the last entry left out");
    std::string again = write(parse(text));
    std::string kept = file.bytes.substr(0, file.bytes.size() - d.trailing);
    if (again == kept) return;
    errline(heading + "texts described as the program reads them; written back, the bytes differ from byte " +
            std::to_string(firstdifference(again, kept)) + " on");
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
        errline("mkcat: " + args[1] + ": " + e.what());
        return 1;
    }
    return 0;
}

}   // namespace mkcat
