// SPDX-License-Identifier: GPL-3.0-or-later
// varnel delete [CONTACTS.DAT] RECORD: the deletion the contact browser does.
#include <charconv>
#include <ostream>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "app/cli/shared_options.h"
#include "app/cli/word_contact_file.h"
#include "contacts/contact_delete.h"
#include "store/contact_file.h"
#include "store/contact_file_check.h"
#include "text/codepage.h"

namespace varnel::cli {

namespace {

std::optional<std::int32_t> recordNumber(const std::string& text) {
    std::int32_t k = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return k;
}

constexpr Positional kPositionals[] = {
    kContactFileArgument, {"RECORD", "the number of the record to delete, counted from 1"}};

}  // namespace

constinit const Command kDeleteWord{
    "delete",
    "deletes one record as the contact browser does; the records after it move down",
    {kPositionals, {}},
    runDelete};

int runDelete(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kDeleteWord.syntax, error);
    if (!parsed) return usageError(env, "delete", error);
    const std::string name = contactFileArgument(*parsed, 0, 2, env).string();
    const std::optional<std::int32_t> k = recordNumber(parsed->positional().back());
    if (!k) return usageError(env, "delete", "RECORD must be a record number");
    ContactFile file;
    if (auto refused = openWordContactFile(file, name, WordAccess::Change)) {
        return failure(env, name, *refused);
    }
    const std::int32_t count = file.recordCount();
    if (*k < 1 || *k > count) {
        return failure(env, name,
                       "no record " + std::to_string(*k) + " (the file has " +
                           std::to_string(count) + " records)");
    }
    const ContactRecord gone = file.readRecord(*k);
    if (const auto problem = deleteContact(file, *k)) {
        return failure(env, problem->file.string(), problem->reason);
    }
    env.out << "deleted record " << *k << " ("
            << cp1252ToUtf8(gone.get(Field::FirstName) + " " + gone.get(Field::LastName)) << "), "
            << file.recordCount() << " records left\n";
    return Success;
}

}  // namespace varnel::cli
