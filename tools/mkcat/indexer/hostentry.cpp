// mkcat index: the stored names of entries and labels named by a host (a
// folder's file or subdirectory, a CD's, an archive member), with the
// warnings of the name rules.
#include "mkcat/indexer/hostentry.h"

#include "mkcat/indexer/dosname.h"
#include "mkcat/indexer/medium.h"

namespace mkcat {

std::string hostentryname(std::vector<std::string>& warnings, const std::string& where, const std::string& name,
                          bool directory, std::set<std::string>* taken, Entry& e) {
    DosName dos = dosname(name, directory ? NameUse::subdirectory : NameUse::file);
    if (!directory && !splitname(dos.text, e)) {
        warnings.push_back(where + ": no 8.3 name for it, left out");
        return "";
    }
    bool clash = taken != nullptr && !taken->insert(dos.text).second;
    if (clash || !dos.changes.empty()) {
        warnings.push_back(where + ": listed as " + shown(dos.text) +
                           (dos.changes.empty() ? "" : " (" + dos.changes + ")") +
                           (clash ? ", which an earlier entry also stands for" : ""));
    }
    return dos.text;
}

std::string hostlabel(std::vector<std::string>& warnings, std::string_view name) {
    DosName label = dosname(name, NameUse::volume);
    if (!label.changes.empty()) warnings.push_back("volume label " + shown(label.text) + " (" + label.changes + ")");
    return label.text;
}

}   // namespace mkcat
