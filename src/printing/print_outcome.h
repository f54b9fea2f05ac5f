// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the print commands share: the job they make, how they end, and the
// box a failed printout shows.
#include <string>
#include <variant>
#include <vector>

#include "ports/dialogs.h"
#include "ports/document.h"
#include "ports/printer.h"
#include "printing/printer_error.h"
#include "text/problem.h"

namespace varnel {

enum class PrintOutcome {
    Printed,    // every copy went to the printer
    Cancelled,  // the print dialog was cancelled
    Refused,    // nothing to print; the user was told
    Failed,     // the document was aborted and the printer box shown
};

// Why a command makes no job, as the box the window shows for it.
struct PrintRefusal {
    std::string title;
    std::string text;
    Icon icon = Icon::None;
    bool beep = false;
};

// What a printout would spoil, as the lines of the boxes that warn of it.
struct PrintWarnings {
    // "Label 2: <the line>": lines cut short to fit their label.
    std::vector<std::string> cutLines;
    // "Labels 1, 4": texts in the margin the printer cannot print on.
    std::vector<std::string> outsideArea;
    bool any() const { return !cutLines.empty() || !outsideArea.empty(); }
};

// A job ready for the printer: the document as it goes out (calibrated for
// the printer), what it would spoil, and the sheet positions it prints on
// (`count` 0 when it prints on none a later run could use).
struct PrintJob {
    Document document;
    PrintWarnings warnings;
    int start = 0;
    int count = 0;
};

// A command's job, why there is none, or what failed on the way.
using PrintJobResult = std::variant<PrintJob, PrintRefusal, Problem>;

// The refusal's box, with its beep.
inline void showRefusal(Dialogs& dialogs, const PrintRefusal& refusal) {
    if (refusal.beep) dialogs.beep();
    dialogs.message(refusal.title, refusal.text, refusal.icon);
}

// Aborts the document being built and shows the printer box under `title`
// (the detail sheet's title ends in a full stop).
inline PrintOutcome printerProblem(Dialogs& dialogs, Printer& printer,
                                   const std::string& title = kPrinterErrorTitle) {
    printer.abort();
    dialogs.messageBox(title, kPrinterErrorText, Icon::Warning, Buttons::Ok);
    return PrintOutcome::Failed;
}

// The dialog's copy count, never below one.
inline int copiesOf(const PrintDialogResult& result) {
    return result.copies < 1 ? 1 : result.copies;
}

}  // namespace varnel
