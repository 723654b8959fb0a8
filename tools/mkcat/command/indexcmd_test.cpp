// What mkcat index says about names that hold control characters: the
// names as text, never as bytes that drive the terminal.
#include <filesystem>

#include "testsupport/indexfixture.h"

namespace {

using namespace indexbytes;

// Clears the screen and retitles the window when sent as it stands.
const std::string kHostile = "a\x1b[2J\x1b]0;PWNED\x07";
const std::string kShown = "a^[[2J^[]0;PWNED^G";

// The bytes of `text` that a terminal takes as controls.
std::string controls(const std::string& text) {
    std::string found;
    for (unsigned char c : text) {
        if ((c < 0x20 && c != '\n') || c == 0x7f) found += static_cast<char>(c);
    }
    return found;
}

class MkcatHostileNames : public IndexTest {};

TEST_F(MkcatHostileNames, MessagesShowControlCharactersOfNamesAsText) {
    SKIP_WITHOUT_TOOL("xorriso", "xorriso");
    const char* noon = "1995-06-15 12:00:00";
    hostfile("FOLDER/" + kHostile + ".txt", "x", noon);
    hostfile("ZIP/" + kHostile + ".zip",
             zipstored({{kHostile + ".TXT", "abc", packeddate(1990, 1, 2), packedtime(3, 4, 6)}}), noon);
    hostfile("CD/" + kHostile + ".txt", "x", noon);
    Run iso = shell("xorriso -as mkisofs -quiet -R -o '" + path(kHostile + ".iso") + "' '" + path("CD") + "'");
    ASSERT_EQ(iso.status, 0) << iso.errors;
    const std::pair<std::string, std::string> cases[] = {
        {"a folder", "FOLDER"},
        {"a ZIP member", "ZIP"},
        {"a Rock Ridge name, and the image's own", "'" + kHostile + ".iso'"},
    };
    for (const auto& [what, source] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(path("OUT.DIR"));
        Run r = mkcat("index OUT.DIR " + source);
        EXPECT_EQ(r.status, 0) << r.errors;
        EXPECT_EQ(controls(r.errors), "") << r.errors;
        EXPECT_NE(r.errors.find(kShown), std::string::npos) << r.errors;
    }
}

}   // namespace
