// Comments from the disks in the catalogue's characters and length.
#include "mkcat/indexer/comment.h"

#include "mkcat/indexer/dosname.h"
#include "mkcat/language/limits.h"

namespace mkcat {

bool readcomments = true;

void resetreadcomments() { readcomments = true; }

namespace {

// The result is a view into `text`, so it lives no longer than that. Text of blanks alone returns
// early, because `substr` throws when it starts at `npos`.
std::string_view stripped(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}   // namespace

bool textfile(std::string_view bytes, std::string_view& text) {
    // Without a 1Ah `find` gives `npos` and all the bytes are taken. Bytes after the mark are not
    // checked below.
    text = bytes.substr(0, bytes.find('\x1a'));
    for (char c : text) {
        // The cast matters where `char` is signed: a byte such as 82h would be negative there and
        // pass for a control character.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') return false;
    }
    return true;
}

std::optional<std::string> commenttext(std::vector<std::string>& warnings, const std::string& where,
                                       std::string_view text) {
    DosName comment = dosname(stripped(text), NameUse::comment);
    if (comment.text.empty()) return std::nullopt;
    if (!comment.changes.empty()) warnings.push_back(where + ": comment taken with " + comment.changes);
    // Measured after the replacements, since these can lengthen the text (ß as ss). It is ASCII by
    // now, so the cut cannot split a character.
    if (comment.text.size() > kMaxText) {
        warnings.push_back(where + ": comment of " + std::to_string(comment.text.size()) + " characters cut to " +
                           std::to_string(kMaxText));
        comment.text.resize(kMaxText);
    }
    return comment.text;
}

}   // namespace mkcat
