// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/word_contact_file.h"

#include <system_error>

#include "store/contact_file_check.h"
#include "text/run_error.h"

namespace varnel::cli {

std::optional<std::string> openWordContactFile(ContactFile& file, const std::filesystem::path& path,
                                               WordAccess access) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec && ec != std::errc::no_such_file_or_directory) return ec.message();
    if (!std::filesystem::exists(status)) {
        if (access != WordAccess::Append) return RunError::describe(RunError::FileNotFound);
    } else if (std::filesystem::is_directory(status)) {
        return std::make_error_code(std::errc::is_a_directory).message();
    } else if (!std::filesystem::is_regular_file(status)) {
        return std::string("not a Varnel contact file");
    }
    try {
        const auto missing = access == WordAccess::Append ? ContactFile::Missing::Create
                                                          : ContactFile::Missing::Refuse;
        if (file.tryOpen(path, missing) == ContactFile::OpenResult::OpenElsewhere) {
            return std::string("already open in another Varnel");
        }
    } catch (const RunError& e) {
        return e.description();
    }
    const bool changes = access == WordAccess::Change || access == WordAccess::Append;
    if (changes && file.readOnly()) {
        file.close();
        return std::string("read-only: it can be read, not changed");
    }
    if (access != WordAccess::Inspect && !checkContactFile(file).contactFile) {
        file.close();
        return std::string("not a Varnel contact file");
    }
    return std::nullopt;
}

}  // namespace varnel::cli
