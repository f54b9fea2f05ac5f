// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/import_pipe.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnel {
namespace {

using Kind = ImportFind::Kind;

// What one side of the pipe does: the reading finds `found` things (the
// kinds in turn) and then fails or not; the taking fails at `takeFails`.
struct PipeCase {
    const char* what;
    int found;
    bool readFails;
    int takeFails;  // -1: never
    int taken;      // what the taking side gets before the end
    const char* error;
};

const PipeCase kPipeCases[] = {
    {"nothing found", 0, false, -1, 0, ""},
    {"many batches, in order", 5000, false, -1, 5000, ""},
    {"a read error after 600 finds", 600, true, -1, 600, "read failed"},
    {"a read error before anything", 0, true, -1, 0, "read failed"},
    {"a failure to add the 300th", 100000, false, 299, 299, "add failed"},
};

TEST(ImportPipe, GivesEverythingInOrderAndStopsOnEitherSidesError) {
    for (const PipeCase& c : kPipeCases) {
        SCOPED_TRACE(c.what);
        std::atomic<int> produced = 0;
        std::vector<std::string> taken;
        std::string error;
        try {
            readBeside(
                [&](ImportFinds& found) {
                    for (int i = 0; i < c.found; ++i, ++produced) {
                        const std::string line = "Line " + std::to_string(i + 1);
                        if (i % 3 == 0) {
                            ImportValues values;
                            values[Field::LastName] = "Lee" + std::to_string(i);
                            found.offer(values, static_cast<std::size_t>(i + 1));
                        } else if (i % 3 == 1) {
                            found.skip(line);
                        } else {
                            found.note(line);
                        }
                    }
                    if (c.readFails) throw std::runtime_error("read failed");
                },
                [&](ImportFind& find) {
                    if (static_cast<int>(taken.size()) == c.takeFails) {
                        throw std::runtime_error("add failed");
                    }
                    std::string seen = find.line;
                    if (find.kind == Kind::Contact) {
                        seen = "Line " + std::to_string(find.lineNumber) + " " +
                               find.values[Field::LastName];
                    }
                    if (find.kind == Kind::Skip) seen += " skip";
                    if (find.kind == Kind::Note) seen += " note";
                    taken.push_back(seen);
                });
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        ASSERT_EQ(static_cast<int>(taken.size()), c.taken);
        for (int i = 0; i < c.taken; ++i) {
            const std::string line = "Line " + std::to_string(i + 1);
            const std::string expected = i % 3 == 0   ? line + " Lee" + std::to_string(i)
                                         : i % 3 == 1 ? line + " skip"
                                                      : line + " note";
            ASSERT_EQ(taken[static_cast<std::size_t>(i)], expected);
        }
        // A failure to add stops the reading soon: it reads a few batches
        // ahead, not the whole source.
        if (c.takeFails >= 0) {
            EXPECT_LT(produced.load(), c.found / 2);
        }
    }
}

}  // namespace
}  // namespace varnel
