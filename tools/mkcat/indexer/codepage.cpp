// Disk names and texts read in the disk's code page through iconv, then
// taken into the PC set by the name rules.
#include "mkcat/indexer/codepage.h"

#include <iconv.h>

#include "dos/utf8.h"
#include "mkcat/indexer/dosname.h"
#include "mkcat/language/description.h"

namespace mkcat {

int codepage = 437;

void resetcodepage() { codepage = 437; }

bool knowncodepage(int page) {
    for (int known : {437, 850, 852, 860, 863, 865, 866}) {
        if (page == known) return true;
    }
    return false;
}

namespace {

// An iconv conversion, closed on every way out.
class Converter {
  public:
    explicit Converter(const std::string& from) : cd_(iconv_open("UTF-8", from.c_str())) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw Error("code page " + from + " is not known to iconv");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // One byte as UTF-8; "?" for one the code page does not map.
    std::string character(char byte) {
        char in[1] = {byte}, out[8];
        char *from = in, *to = out;
        size_t left = 1, room = sizeof out;
        if (iconv(cd_, &from, &left, &to, &room) == static_cast<size_t>(-1)) return "?";
        return std::string(out, static_cast<size_t>(to - out));
    }

  private:
    iconv_t cd_;
};

bool isutf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        Utf8Char u = utf8_decode(text.substr(at));
        if (u.status != Utf8Status::ok) return false;
        at += u.length;
    }
    return true;
}

}   // namespace

std::string fromcodepage(std::string_view bytes) {
    // The code pages are single-byte: converted a byte at a time, so a
    // byte one leaves unmapped never stops the rest.
    Converter convert("CP" + std::to_string(codepage));
    std::string table[256];
    std::string text;
    for (char c : bytes) {
        std::string& utf8 = table[static_cast<unsigned char>(c)];
        if (utf8.empty()) utf8 = convert.character(c);
        text += utf8;
    }
    return text;
}

std::string hosttext(std::string_view bytes) { return isutf8(bytes) ? std::string(bytes) : fromcodepage(bytes); }

std::string diskname(std::vector<std::string>& warnings, const std::string& where, std::string_view name, NameUse use) {
    if (codepage == 437) return std::string(name);
    std::string text = fromcodepage(name);
    DosName dos = dosname(text, use);
    if (!dos.changes.empty()) {
        warnings.push_back(where + text + ": listed as " + shown(dos.text) + " (" + dos.changes + ")");
    }
    return dos.text;
}

}   // namespace mkcat
