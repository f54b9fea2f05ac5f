// SPDX-License-Identifier: GPL-3.0-or-later
// A mistyped command never costs a contact: outputs never replace a contact
// file, and an import appends to nothing else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/cli/cli_outcome.h"
#include "app/cli/command_line.h"
#include "store/file_io.h"
#include "support/contact_bytes.h"
#include "support/scripted_printer.h"
#include "support/temp_dir.h"

namespace varnel::cli {
namespace {

namespace fs = std::filesystem;
using varnel::testing::numberedRecords;
using varnel::testing::readFileBytes;
using varnel::testing::ScriptedPrinter;
using varnel::testing::TempDir;
using varnel::testing::writeFileBytes;

// The reason expected when the output would land on the contact file being read, whether by its
// own path or through a hard link.
constexpr const char* kOpenOne = "is the contact file being read; an output never replaces it";
// The reason expected when the output is some other contact file, including a symlink to one and
// an existing empty file.
constexpr const char* kAnyOne = "is a Varnel contact file; an output never replaces one";

class ContactFileSafety : public ::testing::Test {
protected:
    // Each call gets fresh output streams, so stdout and stderr hold only this run's text, and it
    // runs in the temporary folder. Every printer it asks for wraps the one ScriptedPrinter, so
    // `printer.documents` counts the documents printed by every run in the test.
    Outcome run(const Args& args) {
        std::ostringstream out, err;
        CommandEnv env{out, err, dir.path(), nullptr};
        // The print target is ignored: labels, label and envelope all print to the same scripted
        // printer.
        env.makePrinter = [this](const PrintTarget&) -> std::unique_ptr<Printer> {
            return std::make_unique<varnel::testing::BorrowedPrinter>(printer);
        };
        // The exit code comes back with everything written to each stream, so a test can check all
        // three together.
        const int code = runCommandLine(args, env);
        return {code, out.str(), err.str()};
    }
    // Builds paths inside the temporary folder. Messages must repeat a path exactly as it was
    // passed, so the same call builds both the arguments and the expected error text.
    std::string path(const std::string& name) const { return (dir / name).string(); }

    TempDir dir;
    ScriptedPrinter printer;
};

// Every word that opens a contact file meets a fault with one line naming
// the file and the reason, in the system's words where it gave one.
TEST_F(ContactFileSafety, EveryWordNamesTheContactFileAndTheReason) {
    // A valid one-card vCard source, used only as the first argument of import.
    writeFileBytes(dir / "bob.vcf", "BEGIN:VCARD\r\nFN:Bob Ray\r\nEND:VCARD\r\n");
    // Plain text under a contact-file extension, so refusing it must rest on its content, not its
    // name.
    writeFileBytes(dir / "notes.DAT", "hello\n");
    // An empty contact file is sound and holds zero records; the second half of this test uses it.
    writeFileBytes(dir / "empty.DAT", "");
    fs::create_directory(dir / "folder.DAT");
    // A 300-character name is longer than the 255-byte name limit of common file systems, so
    // opening it fails with "File name too long".
    const std::string overlong = path(std::string(300, 'a') + ".DAT");
    struct Fault {
        std::string file;
        std::string reason;
    };
    // Each bad contact file is paired with the reason that must follow its path, word for word.
    const Fault faults[] = {
        {path("missing.DAT"), "File not found"},
        {path("folder.DAT"), "Is a directory"},
        {overlong, "File name too long"},
        {path("notes.DAT"), "not a Varnel contact file"},
    };
    // Every word that opens a contact file. Import takes the contact file second, after bob.vcf as
    // its source, so a fault there is reported against the target.
    const auto words = [&](const std::string& file) {
        return std::vector<Args>{{"list", file},
                                 {"check", file},
                                 {"delete", file, "1"},
                                 {"labels", file, "-o", path("l.pdf")},
                                 {"export", file, "--format", "csv", "-o", path("e.csv")},
                                 {"import", path("bob.vcf"), file}};
    };
    for (const Fault& f : faults) {
        for (const Args& args : words(f.file)) {
            // A missing contact file is where an import starts a new one.
            if (args[0] == "import" && f.reason == "File not found") continue;
            // Labels a failure with the word and the fault, since one test body covers the whole
            // grid.
            SCOPED_TRACE(args[0] + " " + f.reason);
            const Outcome o = run(args);
            EXPECT_EQ(o.code, Failure);
            // Only import adds "; nothing imported", so that message also says no contact went in.
            const std::string tail = args[0] == "import" ? "; nothing imported" : "";
            // check reports a file that is no contact file without any extra tail, and its stdout
            // is not checked here. Every other word must print nothing on stdout.
            if (args[0] == "check" && f.reason == "not a Varnel contact file") {
                EXPECT_EQ(o.err, "varnel: " + f.file + ": " + f.reason + "\n");
            } else {
                EXPECT_EQ(o.err, "varnel: " + f.file + ": " + f.reason + tail + "\n");
                EXPECT_EQ(o.out, "");
            }
        }
    }
    // An empty contact file is sound, with no contacts: what a word cannot
    // do with none is told of it, not of the output.
    const std::string empty = path("empty.DAT");
    // With zero records, each of these fails naming the contact file, not the -o path. delete also
    // quotes the record count, here 0.
    const std::pair<Args, std::string> none[] = {
        {{"delete", empty, "1"}, "no record 1 (the file has 0 records)"},
        {{"labels", empty, "-o", path("l.pdf")}, "Empty list, no labels to print."},
        {{"export", empty, "--format", "csv", "-o", path("e.csv")},
         "There were no contacts on file."},
    };
    // With no output ever named, the messages point only at the contact file.
    const std::string named = "varnel: " + empty + ": ";
    for (const auto& [args, reason] : none) {
        const Outcome o = run(args);
        EXPECT_EQ(o.code, Failure) << args[0];
        EXPECT_EQ(o.err, named + reason + "\n");
    }
    // list and check succeed on an empty contact file; only the words that need a record fail.
    EXPECT_EQ(run({"list", empty}).code, Success);
    EXPECT_EQ(run({"check", empty}).code, Success);
    // No label was printed, and no export file was created, by any of the failures above.
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(fs::exists(dir / "e.csv"));
}

// Refusal rests on what the target is, not on its extension: a .pdf, .csv or .DAT target is
// refused the same way whenever it is or leads to a contact file.
TEST_F(ContactFileSafety, NoOutputReplacesAContactFile) {
    const std::string contacts = numberedRecords(3);
    writeFileBytes(dir / "c.DAT", contacts);
    writeFileBytes(dir / "other.DAT", numberedRecords(2));
    writeFileBytes(dir / "new.DAT", "");
    // alias.pdf is a hard link to c.DAT, so writing to it would overwrite the file being read; the
    // expected reason is kOpenOne.
    fs::create_hard_link(dir / "c.DAT", dir / "alias.pdf");
    // link.csv is a symlink to another contact file, so it is refused as any contact file.
    fs::create_symlink(dir / "other.DAT", dir / "link.csv");
    struct Case {
        Args args;
        std::string target;
        const char* reason;
    };
    // The message names the -o path as typed (alias.pdf, link.csv), not the file it resolves to.
    const Case cases[] = {
        {{"labels", path("c.DAT"), "-o", path("c.DAT")}, "c.DAT", kOpenOne},
        {{"labels", path("c.DAT"), "-o", path("alias.pdf")}, "alias.pdf", kOpenOne},
        {{"labels", path("c.DAT"), "-o", path("other.DAT")}, "other.DAT", kAnyOne},
        {{"label", "--line", "Ann", "--position", "3", "-o", path("link.csv")},
         "link.csv",
         kAnyOne},
        {{"envelope", "--line", "Ann", "--size", "10", "-o", path("new.DAT")}, "new.DAT", kAnyOne},
        {{"export", path("c.DAT"), "--format", "csv", "-o", path("c.DAT")}, "c.DAT", kOpenOne},
        {{"export", path("c.DAT"), "--format", "text", "-o", path("alias.pdf")},
         "alias.pdf",
         kOpenOne},
        {{"export", path("c.DAT"), "--format", "vcard", "-o", path("link.csv")},
         "link.csv",
         kAnyOne},
        {{"export", path("c.DAT"), "--format", "csv", "-o", path("new.DAT")}, "new.DAT", kAnyOne},
    };
    // Each case must fail with exactly one line naming the target and the reason.
    for (const Case& c : cases) {
        const Outcome o = run(c.args);
        EXPECT_EQ(o.code, Failure) << c.args[0] << " -o " << c.target;
        EXPECT_EQ(o.err, "varnel: " + path(c.target) + ": " + c.reason + "\n");
    }
    // Every refusal happens before any output: nothing printed and every contact file
    // byte-for-byte unchanged.
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_EQ(readFileBytes(dir / "c.DAT"), contacts);
    EXPECT_EQ(readFileBytes(dir / "other.DAT"), numberedRecords(2));
    EXPECT_EQ(readFileBytes(dir / "new.DAT"), "");

    // Any other file is an output like any other.
    writeFileBytes(dir / "old.csv", "an older export\r\n");
    // An existing file that is no contact file may be replaced: its old text must be gone and the
    // CSV header must start it.
    EXPECT_EQ(run({"export", path("c.DAT"), "--format", "csv", "-o", path("old.csv")}).code,
              Success);
    EXPECT_TRUE(readFileBytes(dir / "old.csv").starts_with("First Name,MI"));
    // A new PDF path is accepted, and the label run prints exactly one document.
    EXPECT_EQ(run({"labels", path("c.DAT"), "-o", path("new.pdf")}).code, Success);
    EXPECT_EQ(printer.documents.size(), 1u);
}

}  // namespace
}  // namespace varnel::cli

namespace varnel::cli {
namespace {

// A CSV or text target is refused with "nothing imported" and left unchanged. An empty file, a
// missing one or an existing contact file takes the card.
TEST_F(ContactFileSafety, ImportAppendsOnlyToAContactFile) {
    writeFileBytes(dir / "bob.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Bob;;;\r\nEND:VCARD\r\n");
    const std::string friends = "First Name,Last Name,Email\r\nAnn,Lee,ann@x.com\r\n";
    // A 40-line text file, so the refusal must come from its content even though it is well
    // formed.
    std::string letter;
    for (int i = 0; i < 40; ++i)
        letter += "Dear Ann, line " + std::to_string(i) + " of my letter.\n";
    writeFileBytes(dir / "friends.csv", friends);
    writeFileBytes(dir / "letter.txt", letter);
    // Both targets fail the same way, with nothing written on stdout.
    for (const char* target : {"friends.csv", "letter.txt"}) {
        const Outcome o = run({"import", path("bob.vcf"), path(target)});
        EXPECT_EQ(o.code, Failure) << target;
        EXPECT_EQ(o.err,
                  "varnel: " + path(target) + ": not a Varnel contact file; nothing imported\n");
        EXPECT_EQ(o.out, "");
    }
    EXPECT_EQ(readFileBytes(dir / "friends.csv"), friends);
    EXPECT_EQ(readFileBytes(dir / "letter.txt"), letter);

    // An empty file, a new one and a contact file take the contact.
    writeFileBytes(dir / "empty.DAT", "");
    writeFileBytes(dir / "c.DAT", numberedRecords(2));
    // Every accepted target reports one contact imported and none skipped.
    for (const char* target : {"empty.DAT", "new.DAT", "c.DAT"}) {
        const Outcome o = run({"import", path("bob.vcf"), path(target)});
        EXPECT_EQ(o.code, Success) << target << o.err;
        EXPECT_EQ(o.out, "imported 1, duplicates 0, skipped 0\n");
    }
    // A record takes 518 bytes. c.DAT held 2 records and gains 1, so it must be 3 × 518 = 1554
    // bytes; new.DAT is created holding just the one.
    EXPECT_EQ(fs::file_size(dir / "c.DAT"), 3u * 518);
    EXPECT_EQ(fs::file_size(dir / "new.DAT"), 518u);
}

}  // namespace
}  // namespace varnel::cli

namespace varnel::cli {
namespace {

// An import source must be a regular file within the size limit. Anything else fails naming the
// source, and the target is not touched.
TEST_F(ContactFileSafety, SourcesAreRegularFilesOfSaneSize) {
    writeFileBytes(dir / "c.DAT", numberedRecords(2));
    // ASSERT stops the test if the FIFO cannot be made, since the pipe case depends on it.
    ASSERT_EQ(::mkfifo(path("pipe.csv").c_str(), 0600), 0);
    fs::create_directory(dir / "folder.csv");
    {
        // Sparse: far past the limit without taking the disk.
        std::ofstream(dir / "huge.csv") << "First Name,Last Name,Email\r\n";
        // 2^30 + 1 bytes is one byte past the 1 GB limit the expected message names. The file is
        // sparse because only the header line is actually written.
        fs::resize_file(dir / "huge.csv", (std::uint64_t{1} << 30) + 1);
    }
    struct Case {
        std::string source;
        const char* reason;
    };
    // A character device, a FIFO and a directory all get the same "not a file" reason.
    const Case cases[] = {
        {"/dev/zero", "not a file"},
        {path("pipe.csv"), "not a file"},
        {path("folder.csv"), "not a file"},
        {path("huge.csv"), "larger than 1 GB, far more than any address book export; not read"},
        {path(std::string(300, 's') + ".csv"), "File name too long"},
    };
    for (const Case& c : cases) {
        const Outcome o = run({"import", c.source, path("c.DAT")});
        EXPECT_EQ(o.code, Failure) << c.source;
        EXPECT_EQ(o.err, "varnel: " + c.source + ": " + c.reason + "\n");
    }
    // No failed source changed the target contact file.
    EXPECT_EQ(readFileBytes(dir / "c.DAT"), numberedRecords(2));
}

}  // namespace
}  // namespace varnel::cli

namespace varnel::cli {
namespace {

// Every word that only reads works on a read-only contact file. import and delete fail with the
// same read-only reason, and import adds "; nothing imported".
TEST_F(ContactFileSafety, AReadOnlyContactFileIsReadEverywhereAndNamedWhenWritten) {
    // Read-only by its mode bits, which hold for root as well.
    writeFileBytes(dir / "c.DAT", numberedRecords(2));
    // Mode 0444 takes away every write bit; ASSERT ends the test if chmod fails.
    ASSERT_EQ(::chmod(path("c.DAT").c_str(), 0444), 0);
    writeFileBytes(dir / "bob.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Bob;;;\r\nEND:VCARD\r\n");

    const Outcome list = run({"list", path("c.DAT")});
    EXPECT_EQ(list.code, Success) << list.err;
    // list shows the second record as a line beginning "2<TAB>N2<TAB>", so reading got past the
    // first record.
    EXPECT_NE(list.out.find("\n2\tN2\t"), std::string::npos) << list.out;
    EXPECT_EQ(run({"check", path("c.DAT")}).code, Success);
    // Export without -o writes to its default file in the temporary folder, not next to the
    // read-only file.
    EXPECT_EQ(run({"export", path("c.DAT"), "--format", "csv"}).code, Success);
    EXPECT_EQ(run({"labels", path("c.DAT"), "-o", path("c.pdf")}).code, Success);
    EXPECT_EQ(printer.documents.size(), 1u);

    Outcome o = run({"import", path("bob.vcf"), path("c.DAT")});
    EXPECT_EQ(o.code, Failure);
    EXPECT_EQ(o.err, "varnel: " + path("c.DAT") +
                         ": read-only: it can be read, not changed; nothing imported\n");
    o = run({"delete", path("c.DAT"), "1"});
    EXPECT_EQ(o.code, Failure);
    EXPECT_EQ(o.err, "varnel: " + path("c.DAT") + ": read-only: it can be read, not changed\n");
    // Neither refused write changed the contact file's bytes.
    EXPECT_EQ(readFileBytes(dir / "c.DAT"), numberedRecords(2));
}

TEST_F(ContactFileSafety, MessagesSayWhatHappened) {
    // A dry run into a file that does not exist leaves none behind.
    writeFileBytes(dir / "bob.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Bob;;;\r\nEND:VCARD\r\n");
    // A dry run reports the counts the real import would, yet creates no file.
    Outcome o = run({"import", path("bob.vcf"), path("new.DAT"), "--dry-run"});
    EXPECT_EQ(o.code, Success) << o.err;
    EXPECT_EQ(o.out, "imported 1, duplicates 0, skipped 0\n");
    EXPECT_FALSE(fs::exists(dir / "new.DAT"));
    // Where the import could not make the file, the dry run fails as it would.
    for (const std::string& target :
         {path("no folder/new.DAT"), path(std::string(300, 'x') + ".DAT")}) {
        const Outcome real = run({"import", path("bob.vcf"), target});
        const Outcome dry = run({"import", path("bob.vcf"), target, "--dry-run"});
        EXPECT_EQ(real.code, Failure) << target;
        EXPECT_EQ(dry.code, Failure) << target;
        EXPECT_EQ(dry.err, real.err);
        EXPECT_EQ(dry.out, "");
    }

    // list and labels refuse what is no contact file.
    std::string text;
    // Thirty text lines under a .DAT name: list, labels and export must each reject it for its
    // content.
    for (int i = 0; i < 30; ++i) text += "a line of some text file, not contacts\r\n";
    writeFileBytes(dir / "notes.DAT", text);
    for (const Args& args :
         {Args{"list", path("notes.DAT")}, Args{"labels", path("notes.DAT"), "-o", path("x.pdf")},
          Args{"export", path("notes.DAT"), "--format", "csv"}}) {
        o = run(args);
        EXPECT_EQ(o.code, Failure) << args[0];
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "varnel: " + path("notes.DAT") + ": not a Varnel contact file\n");
    }
    EXPECT_TRUE(printer.documents.empty());

    // A full disk says how many contacts went in before it.
    std::string csv = "First Name,Last Name,Email\r\n";
    // Five contacts, P0 to P4, so the partial write below leaves some out.
    for (int i = 0; i < 5; ++i) {
        csv += "P" + std::to_string(i) + ",Lee,p" + std::to_string(i) + "@x.com\r\n";
    }
    writeFileBytes(dir / "people.csv", csv);
    // The import appends its contacts in one write, which fills the disk half-way:
    // the two whole records that reached it stay.
    fileio::setFault({fileio::Write, 1, fileio::Fault::Fail, ENOSPC});
    o = run({"import", path("people.csv"), path("c.DAT")});
    fileio::clearFault();
    EXPECT_EQ(o.code, Failure);
    // The message counts only the whole records that reached the disk: 2.
    EXPECT_EQ(o.err, "varnel: " + path("c.DAT") + ": Disk full; 2 contacts were added before it\n");
    // The file keeps exactly those two records, 2 × 518 = 1036 bytes, with no partial record.
    EXPECT_EQ(fs::file_size(dir / "c.DAT"), 2u * 518);

    // A deletion the disk refuses names the contact file in the system's words.
    fileio::setFault({fileio::Write, 1, fileio::Fault::Fail, ENOSPC});
    o = run({"delete", path("c.DAT"), "1"});
    fileio::clearFault();
    EXPECT_EQ(o.code, Failure);
    EXPECT_EQ(o.out, "");
    // delete passes the system's own text for the error, with no count of its own.
    EXPECT_EQ(o.err, "varnel: " + path("c.DAT") + ": No space left on device\n");
    EXPECT_EQ(fs::file_size(dir / "c.DAT"), 2u * 518);
}

}  // namespace
}  // namespace varnel::cli
