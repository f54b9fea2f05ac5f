// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening the contact file the main window works on (start-up, New, Open):
// a file that another Varnel has open or that is not a contact file is
// refused, and damaged records are named, so the user can mend them.
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ports/dialogs.h"
#include "store/contact_file.h"
#include "store/contact_file_check.h"
#include "text/problem.h"

namespace varnel {

// A box titled "Open" about the file being opened.
struct OpenBox {
    std::string text;
    Icon icon = Icon::Exclamation;
};
// The file is open; the boxes that tell what was set aside or is damaged.
struct ContactFileOpened {
    std::vector<OpenBox> notices;
};
// The file was refused and is closed; the box says why.
struct ContactFileRefused {
    OpenBox box;
};
using ContactFileOpening = std::variant<ContactFileOpened, ContactFileRefused, Problem>;

// Opens `path` without any box. Refused: "<name> is already open in another
// Varnel." or "<name> is not a Varnel contact file.". A contact file with
// damaged records opens with a notice naming them. Other failures are a
// problem with the file.
[[nodiscard]] ContactFileOpening openContactFile(ContactFile& file,
                                                 const std::filesystem::path& path);

// Whether a file command opened its file, and the problem that stopped it,
// which the main window's error box shows.
struct FileOpenResult {
    bool opened = false;
    std::optional<Problem> problem;
    explicit operator bool() const { return opened; }
};

// openContactFile with its boxes: the refusal's, or the notices of the file
// opened. A problem is returned, not shown.
[[nodiscard]] FileOpenResult openCheckedContactFile(ContactFile& file,
                                                    const std::filesystem::path& path,
                                                    Dialogs& dialogs);

// The text of the box naming damaged records: at most 10 numbers, then how
// many more there are.
std::string damagedRecordsText(const std::string& name, const std::vector<RecordDamage>& damaged);

}  // namespace varnel
