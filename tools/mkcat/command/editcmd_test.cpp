// mkcat edit with EDITOR set to scripts that edit the description: the
// catalogue gets the edit, a broken one leaves it as it was, a catalogue
// changed meanwhile is not replaced and the edit is kept. No temporary
// file is left behind.
#include "mkcat/command/editcmd.h"

#include <filesystem>

#include "testsupport/indexfixture.h"

namespace fs = std::filesystem;

namespace {

// Runs mkcat edit through the shell with a small script as the editor, a file as the user's typing
// and TMPDIR set to a folder of the test's own, where leftintmp sees any draft left behind. SetUp
// compiles a catalogue of one disk and holds its bytes in before, so a test can tell a catalogue
// left alone from one written again.
class MkcatEdit : public IndexTest {
  protected:
    void SetUp() override {
        IndexTest::SetUp();
        fs::create_directories(path("tmp"));
        CatalogueTest::mkcat("CAT.DIR", "disk WORK\nfile A.TXT 1 1990-01-01 comment=First\n");
        before = bytes("CAT.DIR");
    }
    // The editor is a script; `input` is what the user types, `env` set for
    // mkcat ("NAME=value ").
    Run edit(const std::string& script, const std::string& input = "", const std::string& env = "") {
        putbytes("editor.sh", "#!/bin/sh\n" + script);
        // The script is run by its path, so it must be executable.
        fs::permissions(path("editor.sh"), fs::perms::owner_all);
        putbytes("input", input);
        // MKCAT lets a script call the same program on the catalogue being edited. An empty input
        // file means the end of input at once, which mkcat takes as an answer to leave.
        return shell("cd '" + dir + "' && " + env + "TMPDIR='" + path("tmp") + "' EDITOR='" + path("editor.sh") +
                     "' MKCAT='" + MKCAT_PATH + "' '" + MKCAT_PATH + "' edit CAT.DIR < input");
    }
    std::string described() {
        Run r = IndexTest::mkcat("describe CAT.DIR > described");
        EXPECT_EQ(r.status, 0) << r.errors;
        return bytes("described");
    }
    std::vector<std::string> leftintmp() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(path("tmp"))) names.push_back(e.path().filename().string());
        return names;
    }
    std::string before;
};

TEST_F(MkcatEdit, TheCatalogueGetsTheEdit) {
    // The draft's path reaches the script as $1. sed -i puts a new file at that path, and the edit
    // counts because mkcat reads the draft by name once the editor has ended.
    Run r = edit("sed -i 's/comment=First/comment=\"Edited here\" category=Text/' \"$1\"\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "mkcat: CAT.DIR: replaced\n");
    EXPECT_EQ(described(),
              "# disk 1\ndisk WORK total=362496 free=0 date=1988-01-01 boot=N\n"
              "file A.TXT 1 1990-01-01 comment=\"Edited here\" category=Text\n");
    EXPECT_TRUE(leftintmp().empty());
}

TEST_F(MkcatEdit, NothingEditedWritesNothing) {
    Run r = edit("exit 0\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.errors, "mkcat: CAT.DIR: no changes\n");
    EXPECT_EQ(bytes("CAT.DIR"), before);
    EXPECT_TRUE(leftintmp().empty());
}

// A fault shows its line; "leave" leaves the catalogue byte for byte, Enter
// edits again.
TEST_F(MkcatEdit, ABrokenDescriptionAsksAgain) {
    Run left = edit("echo 'file' >> \"$1\"\n", "leave\n");
    EXPECT_EQ(left.status, 0);
    EXPECT_NE(left.errors.find(": line 4: missing file name\n"
                               "Enter edits the description again; \"leave\" leaves the catalogue as it was: "
                               "mkcat: CAT.DIR: left as it was\n"),
              std::string::npos)
        << left.errors;
    EXPECT_EQ(bytes("CAT.DIR"), before);
    EXPECT_TRUE(leftintmp().empty());

    // The file named once tells the runs apart: the first run creates it and adds the broken line,
    // the second deletes that last line and makes a good edit. The empty line typed between them
    // is the Enter that asks for the second run.
    Run fixed = edit(
        "if [ -f once ]; then sed -i '$d; s/First/Fixed/' \"$1\"; else touch once; echo 'file' >> \"$1\"; fi\n", "\n");
    ASSERT_EQ(fixed.status, 0) << fixed.errors;
    EXPECT_NE(described().find("comment=Fixed\n"), std::string::npos);
    EXPECT_TRUE(leftintmp().empty());
}

TEST_F(MkcatEdit, ACatalogueChangedMeanwhileIsNotReplacedAndTheEditIsKept) {
    hostfile("NEW/N.TXT", "n", "1990-01-01 00:00:00");
    // The script adds a disk to the catalogue while mkcat edit waits for it, which works because
    // no lock is held then. The output of add is dropped, as the error text is compared whole
    // below.
    Run r = edit("sed -i 's/First/Mine/' \"$1\"\n\"$MKCAT\" add CAT.DIR NEW 2>/dev/null\n");
    EXPECT_EQ(r.status, 1);
    // The kept file's name has a random part, so it is taken from the folder. A single name there
    // also shows that the draft was moved and not copied.
    std::vector<std::string> kept = leftintmp();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(r.errors,
              "mkcat: CAT.DIR: changed by another command while it was edited; nothing replaced, the edited "
              "description is kept in " +
                  path("tmp/" + kept[0]) + "\n");
    EXPECT_NE(bytes("tmp/" + kept[0]).find("comment=Mine\n"), std::string::npos);
    // The disk added by the other command must still be there.
    EXPECT_NE(described().find("disk NEW "), std::string::npos);
}

TEST_F(MkcatEdit, ACatalogueLockedTooLongIsNotReplacedAndTheEditIsKept) {
    // The editor's script leaves a program holding the catalogue's lock
    // behind, and waits until it holds it.
    Run r = edit(
        "sed -i 's/First/Mine/' \"$1\"\n"
        "( flock 9; : > held; sleep 5 ) 9<CAT.DIR >/dev/null 2>&1 &\n"
        "while [ ! -e held ]; do :; done\n",
        "", "MKCAT_LOCK_WAIT=0.2 ");
    EXPECT_EQ(r.status, 1);
    std::vector<std::string> kept = leftintmp();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(r.errors.find("mkcat: CAT.DIR: still in use after 0.2 seconds; nothing changed; the edited description "
                            "is kept in " +
                            path("tmp/" + kept[0]) + "\n"),
              std::string::npos)
        << r.errors;
    EXPECT_NE(bytes("tmp/" + kept[0]).find("comment=Mine\n"), std::string::npos);
    EXPECT_EQ(bytes("CAT.DIR"), before);
}

TEST_F(MkcatEdit, TheTemporaryGoesWhenNoEditorRunsOrASignalEndsMkcat) {
    // VISUAL is looked at before EDITOR. The shell ends with 127 for a command it cannot find,
    // which mkcat reports as no editor, and the draft is discarded as the error leaves edit.
    Run none =
        shell("cd '" + dir + "' && TMPDIR='" + path("tmp") + "' VISUAL=/nonexistent '" + MKCAT_PATH + "' edit CAT.DIR");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.errors.find("mkcat: CAT.DIR: no editor could be run (/nonexistent): set VISUAL or EDITOR\n"),
              std::string::npos)
        << none.errors;
    EXPECT_TRUE(leftintmp().empty());

    putbytes("editor.sh", "#!/bin/sh\nkill -TERM $(cat mkcat.pid)\n");
    fs::permissions(path("editor.sh"), fs::perms::owner_all);
    // The inner shell writes down its own process number and then becomes mkcat by exec, which
    // keeps that number, so the editor script signals mkcat itself. The program's path arrives as
    // $0.
    Run killed = shell("cd '" + dir + "' && TMPDIR='" + path("tmp") + "' EDITOR='" + path("editor.sh") +
                       "' sh -c 'echo $$ > mkcat.pid; exec \"$0\" edit CAT.DIR' '" + MKCAT_PATH + "'");
    EXPECT_NE(killed.status, 0);
    // A signal that ends the process does not run the draft's destructor, so this checks the
    // removal done for signals.
    EXPECT_TRUE(leftintmp().empty());
    EXPECT_EQ(bytes("CAT.DIR"), before);
}

}   // namespace
