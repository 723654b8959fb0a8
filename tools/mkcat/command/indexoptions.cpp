// The options of mkcat index and mkcat add, wherever they stand before
// "--"; an unknown one is a fault, as is a code page iconv cannot read.
#include "mkcat/command/indexoptions.h"

#include <algorithm>

#include "mkcat/indexer/codepage.h"
#include "mkcat/indexer/comment.h"

namespace mkcat {

namespace {

constexpr const char* kCodepage = "--codepage";

// Returns "" with the global codepage set, or the fault with codepage left as it was.
std::string setcodepage(const std::string& value) {
    size_t used = 0;
    int page = 0;
    try {
        page = std::stoi(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // std::stoi stops at the first character that is no digit, so "850x" gives used 3 against a
    // size of 4 and is refused. Text without a number, or one out of range, throws and leaves used
    // 0.
    if (used != value.size() || value.empty() || !knowncodepage(page)) {
        return "unknown code page " + value + " (437, 850, 852, 860, 863, 865 or 866)";
    }
    codepage = page;
    return "";
}

}   // namespace

// Needs args[0], the command word. The list is rebuilt in kept and replaces args only at the end,
// so a fault leaves args whole.
std::string takeoptions(std::vector<std::string>& args, const std::vector<std::string>& own) {
    std::vector<std::string> kept{args[0]};
    size_t i = 1;
    for (; i < args.size() && args[i] != "--"; ++i) {
        const std::string& a = args[i];
        std::string fault;
        if (a == "--no-comments") {
            readcomments = false;
        } else if (a == kCodepage) {
            if (++i == args.size()) return "--codepage needs a code page";
            fault = setcodepage(args[i]);
        } else if (a.rfind(std::string(kCodepage) + "=", 0) == 0) {
            fault = setcodepage(a.substr(std::string(kCodepage).size() + 1));
        } else if (std::find(own.begin(), own.end(), a) != own.end()) {
            kept.push_back(a);
            // The value is taken unseen, even when it is "--" or looks like an option.
            if (i + 1 < args.size()) kept.push_back(args[++i]);
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" is no option and is kept as an operand.
            fault = "unknown option " + a;
        } else {
            kept.push_back(a);
        }
        if (!fault.empty()) return fault;
    }
    // The + 1 drops "--" itself; what follows is kept unread, so a source may start with a dash.
    if (i < args.size()) kept.insert(kept.end(), args.begin() + static_cast<long>(i) + 1, args.end());
    args = std::move(kept);
    return "";
}

}   // namespace mkcat
