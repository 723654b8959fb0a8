// The printer device PRN. TALBRICK_PRN names where it goes: a file or
// device path (appended to, as a printer keeps what it was sent), or
// "|command" run by /bin/sh with the output on its standard input
// (prncommand.cpp). Unset or
// empty: "|lpr" when lpr is on the PATH, else there is no printer.
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "dos/hostfile.h"
#include "dos/printer.h"
#include "dos/prncode.h"
#include "dos/prncommand.h"
#include "dos/textstream.h"

namespace {

bool lpr_on_path() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (true) {
        size_t end = rest.find(':');
        std::string dir(rest.substr(0, end));
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/lpr";
        if (access(candidate.c_str(), X_OK) == 0) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

// A printer path: a file, a device, or a FIFO that a reader holds open.
FILE* append_to(const std::string& path) {
    int fd = host_openwrite(path, O_WRONLY | O_CREAT | O_APPEND);
    FILE* host = fd >= 0 ? fdopen(fd, "ab") : nullptr;
    if (host == nullptr && fd >= 0) close(fd);
    return host;
}

const char* printer_variable() {
    const char* env = std::getenv("TALBRICK_PRN");
    return env != nullptr && *env != '\0' ? env : nullptr;
}

std::string printer_destination() {
    if (const char* env = printer_variable()) return env;
    return lpr_on_path() ? "|lpr" : "";
}

}   // namespace

std::string dos_printer_setting() {
    if (const char* env = printer_variable()) return std::string("TALBRICK_PRN=") + env;
    return lpr_on_path() ? "TALBRICK_PRN unset: |lpr" : "";
}

bool is_printer(const char* name) { return strcasecmp(name, "PRN") == 0 || strcasecmp(name, "PRN:") == 0; }

FILE* printer_open(bool text) {
    std::string where = printer_destination();
    if (where.empty()) {
        errno = ENODEV;
        return nullptr;
    }
    bool pipe = where[0] == '|';
    FILE* host = pipe ? printer_command_start(where.c_str() + 1) : append_to(where);
    if (host == nullptr) return nullptr;
    FILE* stream =
        prncode_stream(host_stream(host, true, text, pipe ? HostKind::kPrinterCommand : HostKind::kPrinterPath));
    // The printer gets each row as it is composed, so that it prints as
    // the report goes and a Ctrl-Break while it is stuck is answered soon.
    if (stream != nullptr) setvbuf(stream, nullptr, _IOLBF, 0);
    return stream;
}
