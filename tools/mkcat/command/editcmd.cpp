// mkcat edit: the description goes to a temporary file, the user's editor
// runs on it (no lock held meanwhile), and the compiled catalogue replaces
// the file only if no other command changed it; otherwise the edited
// description is kept under a name that is given. The temporary file is
// removed on every other way out, ending signals included.
#include "mkcat/command/editcmd.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "dos/errline.h"
#include "dos/tempfile.h"
#include "mkcat/command/catalogfile.h"
#include "mkcat/command/describecmd.h"
#include "mkcat/indexer/hostfile.h"
#include "mkcat/language/description.h"

namespace mkcat {

namespace {

constexpr int kNotFound = 127;   // the shell's status for a command it cannot find

std::string editor() {
    for (const char* name : {"VISUAL", "EDITOR"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "vi";
}

// Runs the editor on the file through the shell, so that EDITOR may carry
// options; the keys that end a program go to the editor alone meanwhile.
int runeditor(const std::string& path) {
    struct sigaction ignore {
    }, oldint{}, oldquit{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &oldint);
    sigaction(SIGQUIT, &ignore, &oldquit);
    pid_t child = fork();
    if (child == 0) {
        sigaction(SIGINT, &oldint, nullptr);
        sigaction(SIGQUIT, &oldquit, nullptr);
        std::string command = editor() + " \"$1\"";
        execl("/bin/sh", "sh", "-c", command.c_str(), "sh", path.c_str(), static_cast<char*>(nullptr));
        _exit(kNotFound);
    }
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0) {
    }
    sigaction(SIGINT, &oldint, nullptr);
    sigaction(SIGQUIT, &oldquit, nullptr);
    if (child < 0) return kNotFound;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The temporary description, ".mkcat-NAME.txt.PID.XXXXXX" in TMPDIR.
struct Draft {
    DosTempFile temp{};
    bool kept = false;
    ~Draft() {
        if (!kept) dos_tempdiscard(&temp);
    }
};

std::string tmpdir() {
    const char* dir = std::getenv("TMPDIR");
    return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

void start(Draft& d, const CatalogueFile& file, const std::string& text) {
    std::string name = std::filesystem::path(file.path).filename().string();
    if (host_tempcreate(tmpdir() + "/mkcat-" + name + ".txt", &d.temp) != 0 || d.temp.path.empty()) {
        throw Error("cannot make a temporary file in " + tmpdir());
    }
    bool written = std::fwrite(text.data(), 1, text.size(), d.temp.fp) == text.size();
    written = std::fclose(d.temp.fp) == 0 && written;
    d.temp.fp = nullptr;
    if (!written) throw Error("cannot write the description to " + d.temp.path);
}

// The edited description aside under a name of its own, which no later
// mkcat takes for a temporary file it may remove.
std::string keep(Draft& d, const CatalogueFile& file) {
    std::string name = std::filesystem::path(file.path).filename().string();
    std::string pattern = tmpdir() + "/mkcat-" + name + "-XXXXXX.txt";
    int fd = mkstemps(pattern.data(), 4);
    if (fd < 0 || std::rename(d.temp.path.c_str(), pattern.c_str()) != 0) {
        if (fd >= 0) close(fd);
        d.kept = true;
        return d.temp.path;
    }
    close(fd);
    d.kept = true;
    return pattern;
}

// After a fault: true to edit again (Enter), false to leave the catalogue
// as it was (any other answer, or the end of the input).
bool again() {
    std::fputs("Enter edits the description again; \"leave\" leaves the catalogue as it was: ", stderr);
    std::fflush(stderr);
    std::string answer;
    return std::getline(std::cin, answer) && answer.empty();
}

enum class Outcome { replaced, unchanged, left, kept };

Outcome edit(const CatalogueFile& file, const std::string& text, std::string& keptat) {
    Draft d;
    start(d, file, text);
    for (;;) {
        int status = runeditor(d.temp.path);
        if (status == kNotFound) throw Error("no editor could be run (" + editor() + "): set VISUAL or EDITOR");
        if (status != 0) {
            std::fprintf(stderr, "mkcat: the editor ended with status %d\n", status);
            if (!again()) return Outcome::left;
            continue;
        }
        std::string edited = readhostfile(d.temp.path);
        if (edited == text) return Outcome::unchanged;
        std::string bytes;
        try {
            bytes = write(parse(edited));
        } catch (const Error& e) {
            errline("mkcat: " + d.temp.path + ": " + e.what());
            if (!again()) return Outcome::left;
            continue;
        }
        if (bytes == file.bytes) return Outcome::unchanged;
        try {
            if (replace_if_unchanged(file, bytes)) return Outcome::replaced;
        } catch (const Error& e) {
            // The catalogue stays as it was (held by another program, or a
            // failed write); the edit must not be lost with it.
            throw Error(std::string(e.what()) + "; the edited description is kept in " + keep(d, file));
        }
        keptat = keep(d, file);
        return Outcome::kept;
    }
}

}   // namespace

int editcommand(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fputs("usage: mkcat edit DATABASE\n", stderr);
        return 2;
    }
    const std::string& name = args[1];
    try {
        CatalogueFile file = readcataloguefile(args[1]);
        std::string keptat;
        switch (edit(file, describefile(file), keptat)) {
            case Outcome::replaced: errline("mkcat: " + name + ": replaced"); return 0;
            case Outcome::unchanged: errline("mkcat: " + name + ": no changes"); return 0;
            case Outcome::left: errline("mkcat: " + name + ": left as it was"); return 0;
            case Outcome::kept:
                errline("mkcat: " + name +
                        ": changed by another command while it was edited; nothing replaced, the edited description "
                        "is kept in " +
                        keptat);
                return 1;
        }
    } catch (const Error& e) {
        errline("mkcat: " + name + ": " + e.what());
    }
    return 1;
}

}   // namespace mkcat
