// FILE_ID.DIZ: its first line of text as the comment of its archive.
#include "mkcat/indexer/fileid.h"

#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/comment.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

// Recognises the member at an archive's root that describes the archive, reads its opening bytes
// through the library, and makes its first line that is not blank the archive's comment.
bool isfileid(std::string_view path) { return readcomments && uppercase(path) == "FILE_ID.DIZ"; }

std::string fileidbytes(archive* a) {
    std::string bytes(kFileIdBytes, '\0');
    size_t got = 0;
    la_ssize_t n;
    // The library may return less than asked, so reading goes on; an error ends it as the member's
    // end does, keeping the bytes already read.
    while (got < bytes.size() && (n = archive_read_data(a, bytes.data() + got, bytes.size() - got)) > 0) {
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> fileidcomment(std::vector<std::string>& warnings, const std::string& where,
                                         std::string_view bytes) {
    std::string_view text;
    if (!textfile(bytes, text)) {
        warnings.push_back(where + ": FILE_ID.DIZ is not a text file, no comment read from it");
        return std::nullopt;
    }
    std::string lines = fromcodepage(text);
    for (size_t at = 0; at < lines.size();) {
        // A last line without a line end runs to the end of the text; the empty line between CR
        // and LF is passed over as blank.
        size_t end = std::min(lines.find_first_of("\r\n", at), lines.size());
        std::string_view line = std::string_view(lines).substr(at, end - at);
        if (line.find_first_not_of(" \t\f") != std::string_view::npos) return commenttext(warnings, where, line);
        at = end + 1;
    }
    return std::nullopt;
}

}   // namespace mkcat
