// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program shares for a whole run: the platform ports, the program
// folder, the open contact file with its path and title, the reminder setting,
// the search-result label style and the record shown in the browser. Windows
// read and change it here, never through each other's controls.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ports/busy_indicator.h"
#include "ports/clipboard.h"
#include "ports/clock.h"
#include "ports/dialogs.h"
#include "ports/file_chooser.h"
#include "ports/printer.h"
#include "ports/settings.h"
#include "ports/shell.h"
#include "store/contact_file.h"

namespace varnel {

// Bold and italic of the search-result labels; the list window resets it
// when it closes.
struct LabelStyle {
    bool bold = false;
    bool italic = false;
};

// The contact the browser deleted last, for Edit > Undo Delete: it goes back
// in its place in the file it came from.
struct DeletedContact {
    std::filesystem::path file;
    std::int32_t record = 0;
    ContactRecord contact;
};

struct AppState {
    AppState(Dialogs& d, FileChooser& fc, Clipboard& cb, Shell& sh, BusyIndicator& b, Settings& s,
             Printer& p, Clock& c, std::filesystem::path folder)
        : dialogs(d),
          fileChooser(fc),
          clipboard(cb),
          shell(sh),
          busy(b),
          settings(s),
          printer(p),
          clock(c),
          programFolder(std::move(folder)) {}

    Dialogs& dialogs;
    FileChooser& fileChooser;
    Clipboard& clipboard;
    Shell& shell;
    BusyIndicator& busy;
    Settings& settings;
    Printer& printer;
    Clock& clock;
    std::filesystem::path programFolder;

    ContactFile contactFile;            // file number 1
    std::filesystem::path contactPath;  // the open contact file, empty when none
    std::string contactTitle;           // its name as captions show it (Windows-1252)
    bool remindersOn = false;           // birthday reminders of the open file
    LabelStyle labelStyle;
    bool mailReady = false;          // the composer's "Mail-ready": labels in the post's form
    std::string homeCountry = "US";  // ISO code: contacts with no or this country are domestic
    // The last label-position entries of search-result and return-label
    // runs: offered again, and kept when the prompt is cancelled.
    std::string resultLabelPosition;
    std::string returnLabelPosition;
    std::int32_t CurrentRecord = 0;             // record shown in the contact browser, 0 when none
    std::optional<DeletedContact> lastDeleted;  // for the run, until undone or replaced
};

}  // namespace varnel
