// SPDX-License-Identifier: GPL-3.0-or-later
// The import reads its source a piece at a time: whatever falls on the border
// between two pieces (a quoted line break, the bytes of one character, a
// folded vCard line, CR and LF) reads as it does in one piece.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "exchange/contact_export.h"
#include "exchange/contact_import.h"
#include "support/contact_bytes.h"
#include "support/temp_dir.h"

namespace varnel {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using testing::testContact;
using testing::writeFileBytes;

// contacts holds the contact file's raw bytes after the import, lines holds each reported line in
// the order it was reported, and summary holds the text built from the report.
struct Imported {
    std::string contacts;  // the contact file's bytes
    std::vector<std::string> lines;
    std::string summary;
};

// Each call uses a fresh temporary directory and an empty contact file, and passes the same fixed
// arguments every time, so two runs differ only in pieceBytes and dryRun. std::get throws if
// importContacts returns anything other than an ImportReport, and the test then fails.
Imported importInPieces(const std::string& source, std::size_t pieceBytes, bool dryRun = false) {
    TempDir dir;
    writeFileBytes(dir / "in.txt", source);
    ContactFile file;
    file.open(dir / "c.DAT");
    Imported out;
    // The first callback's lines are prefixed "not added: " and the second's "note: ", so one list
    // keeps both kinds in the order they came.
    const ImportLines lines{[&](const std::string& l) { out.lines.push_back("not added: " + l); },
                            [&](const std::string& l) { out.lines.push_back("note: " + l); }};
    const ImportReport report = std::get<ImportReport>(
        importContacts(file, dir / "in.txt", true, dryRun, "US", lines, pieceBytes));
    out.summary = importSummary(report);
    file.close();
    out.contacts = readFileBytes(dir / "c.DAT");
    return out;
}

std::string utf16le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t u : text) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

// Records lie back to back, each ContactRecord::Size bytes long, so record k starts at k * Size.
// If the file is too short, a readable text such as "(no record 3)" is returned instead of reading
// past the end.
std::string field(const Imported& imported, std::size_t record, Field f) {
    const std::size_t at = record * ContactRecord::Size;
    if (imported.contacts.size() < at + ContactRecord::Size)
        return "(no record " + std::to_string(record + 1) + ")";
    return ContactRecord::fromBytes(imported.contacts.data() + at).get(f);
}

TEST(ImportPieces, WhatFallsOnTheBorderOfTwoPiecesReadsAsInOne) {
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string source;
        std::size_t record;  // from 0
        Field field;
        std::string value;  // as stored, Windows-1252
    };
    const std::string textExport =
        exportHeader(ExportFormat::Text) + "\r\n" +
        exportLine(testContact("Tex", "Port", "t@x.org"), ExportFormat::Text) + "\r\n";
    // The header is looked for among the first 20 lines, which are then read
    // again: the lines of interest come after these.
    constexpr std::size_t kFill = 25;
    // Puts 25 one-cell lines "F0" to "F24" after the header, so the first row of interest becomes
    // record kFill.
    const auto csv = [](const std::string& header, const std::string& rows) {
        std::string text = header + "\r\n";
        for (std::size_t i = 0; i < kFill; ++i) text += "F" + std::to_string(i) + "\r\n";
        return text + rows;
    };
    // The same header and filler lines in UTF-16, each ASCII char widened to one unit.
    std::u16string utf16 = u"First Name,Last Name\r\n";
    for (std::size_t i = 0; i < kFill; ++i) {
        for (char ch : "F" + std::to_string(i) + "\r\n") utf16 += static_cast<char16_t>(ch);
    }
    // U+1F600 takes two UTF-16 units, so a small piece can fall between them.
    utf16 += u"J\u00e9,\U0001F600A\r\nF3\r\n";
    const Case cases[] = {
        {"a quoted value with line breaks",
         csv("First Name,Last Name,Notes",
             "Ann,Lee,\"Met at\r\nthe fair\nin May\"\r\nBo,Ray,x\r\nAnn,Lee,again\r\n"),
         kFill, Field::Notes, "Met at the fair in May"},
        {"a doubled quote", csv("First Name,Last Name,Notes", "Ann,Lee,\"say \"\"hi\"\"\"\r\n"),
         kFill, Field::Notes, "say \"hi\""},
        {"the bytes of one character",
         csv("First Name,Last Name,City", "Zo\xC3\xAB,M\xC3\xBCller,K\xC3\xB6ln \xE2\x82\xAC\n"),
         kFill, Field::City, "K\xF6ln \x80"},
        {"a line in Windows-1252 after lines in UTF-8",
         csv("First Name,Last Name", "Jos\xC3\xA9,Lee\nRen\xE9,Ray\n"), kFill + 1, Field::FirstName,
         "Ren\xE9"},
        {"UTF-16 with a character of two units", utf16le(utf16), kFill, Field::FirstName, "J\xE9"},
        {"a folded vCard line",
         "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\nNOTE:Met at the \r\n fair in\r\n  "
         "May\r\nEND:VCARD\r\n",
         0, Field::Notes, "Met at the fair in May"},
        {"a quoted-printable soft break",
         "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Lee;Ann\r\nNOTE;ENCODING=QUOTED-PRINTABLE:K=C3=B6=\r\n"
         "ln\r\nEND:VCARD\r\n",
         0, Field::Notes, "K\xF6ln"},
        {"a card that never ends before the next begins",
         "BEGIN:VCARD\r\nN:Lee;Ann\r\nBEGIN:VCARD\r\nN:Ray;Bo\r\nEND:VCARD\r\n", 0,
         Field::FirstName, "Bo"},
        {"a zero byte", csv("First Name,Last Name", "B\0b,Ray\r\nCy,Ray\r\n"s), kFill,
         Field::FirstName, "Cy"},
        {"a quote never closed", csv("First Name,Last Name", "Cy,\"Ray\r\nDi,Fox\r\n"), kFill + 1,
         Field::LastName, "Fox"},
        {"a separator line and notes before the header",
         "sep=;\r\nExported orders\r\n" + csv("Vorname;Nachname;Ort", "Ann;Lee;Bonn\r\n"), kFill,
         Field::City, "Bonn"},
        {"the text export", textExport, 0, Field::Email, "t@x.org"},
    };
    // The stored value is checked only on the run in one piece; each cut run must then match that
    // run's file bytes, reported lines and summary exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 1 << 20 is 1048576 bytes, more than any source here, so the whole source is read as one
        // piece.
        const Imported whole = importInPieces(c.source, std::size_t{1} << 20);
        EXPECT_EQ(field(whole, c.record, c.field), c.value);
        // A piece of 1 byte puts a border between every two bytes; the other sizes move the
        // borders to different places.
        for (std::size_t piece : {1, 2, 3, 5, 8, 13}) {
            SCOPED_TRACE("pieces of " + std::to_string(piece) + " bytes");
            const Imported cut = importInPieces(c.source, piece);
            EXPECT_EQ(cut.contacts, whole.contacts);
            EXPECT_EQ(cut.lines, whole.lines);
            EXPECT_EQ(cut.summary, whole.summary);
        }
    }
}

TEST(ImportPieces, ADuplicateNamesTheContactAddedEarlierInTheSameImport) {
    // Far more contacts than go to the file in one write: the first ones are
    // read back from the file, or in a dry run from where it keeps them.
    std::string csv = "First Name,Last Name,Email\r\n";
    for (int i = 1; i <= 700; ++i) {
        csv += "P" + std::to_string(i) + ",Lee,p" + std::to_string(i) + "@x.com\r\n";
    }
    // Q Ray repeats record 5's e-mail under another name; P650 Lee repeats record 650's name with
    // a new e-mail. Both are reported as duplicates, naming the record found earlier, numbered
    // from 1.
    csv += "Q,Ray,p5@x.com\r\nP650,Lee,new@x.com\r\n";
    const std::vector<std::string> expected = {
        "not added: Line 702: Q Ray <p5@x.com>: duplicate of record 5 (P5 Lee <p5@x.com>)",
        "not added: Line 703: P650 Lee <new@x.com>: duplicate of record 650 (P650 Lee "
        "<p650@x.com>)"};
    for (bool dryRun : {false, true}) {
        SCOPED_TRACE(dryRun ? "dry run" : "import");
        const Imported imported = importInPieces(csv, 64, dryRun);
        EXPECT_EQ(imported.lines, expected);
        EXPECT_EQ(imported.summary, "imported 700, duplicates 2, skipped 0");
        // A dry run finds the same duplicates but leaves the contact file empty.
        EXPECT_EQ(imported.contacts.size(), dryRun ? 0u : 700u * ContactRecord::Size);
    }
}

}  // namespace
}  // namespace varnel
