// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An import reads its source on a thread of its own while this one adds what
// it found: reading a line and adding a contact each take about half the
// time of a large import.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "exchange/import_values.h"
#include "exchange/vcard_reader.h"

namespace varnel {

// One thing the reading found: a contact's values, a vCard whose parts the
// adding side makes values of (that halves the reading of vCards), a line
// not read, or a note.
struct ImportFind {
    enum class Kind { Contact, Card, Skip, Note };
    Kind kind = Kind::Note;
    ImportValues values;         // a contact's
    VCard card;                  // a card's
    std::size_t lineNumber = 0;  // where a contact was found: its line is told only if need be
    std::string line;            // the line told of a line not read, or a note
};

class ImportPipe;

// Where the reading puts what it finds, in file order.
class ImportFinds {
public:
    void offer(const ImportValues& values, std::size_t line);
    void skip(const std::string& line);
    void note(const std::string& line);
    // The values or the card to read the next contact into, cleared
    // beforehand but for the home country; offerValues or offerCard gives
    // it, or another call takes its place. Nothing is copied then.
    ImportValues& valuesToFill(const std::string& homeCountry);
    void offerValues(std::size_t line);
    VCard& cardToFill();
    void offerCard(std::size_t line);

private:
    friend class ImportPipe;
    explicit ImportFinds(ImportPipe& pipe) : pipe_(pipe) {}
    ImportFind& next(ImportFind::Kind kind);
    ImportFind& slot();

    ImportPipe& pipe_;
    std::vector<ImportFind> batch_;
    std::size_t count_ = 0;
};

// Runs `read` on a thread of its own and gives everything it finds to `take`
// on this one, in the order found. An exception of either ends both; it
// reaches the caller once `take` has had all that was found before it.
void readBeside(const std::function<void(ImportFinds&)>& read,
                const std::function<void(ImportFind&)>& take);

}  // namespace varnel
