// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/contact_delete.h"

#include <system_error>

#include "text/run_error.h"

namespace varnel {

std::optional<Problem> deleteContact(ContactFile& file, std::int32_t k) {
    const auto problem = [&file](int number) { return fileProblem(RunError(number), file.path()); };
    std::error_code ec;
    if (!file.isOpen()) return problem(RunError::BadFileNameOrNumber);
    if (!std::filesystem::is_regular_file(file.path(), ec)) return problem(RunError::FileNotFound);
    if (k < 1 || k > file.recordCount()) return problem(RunError::BadRecordNumber);
    try {
        deleteRecord(file, k);
    } catch (const RunError& e) {
        return fileProblem(e, file.path());
    }
    return std::nullopt;
}

}  // namespace varnel
