// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printer that answers its dialog from a script and keeps every document.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ports/printer.h"

namespace varnel::testing {

class ScriptedPrinter : public Printer {
public:
    std::string device = "Generic PDF Printer";
    // Dialog answers; an empty queue answers one copy, no selection.
    std::deque<PrintDialogResult> dialogAnswers;
    // Preview answers: true for Print, false for going back.
    std::deque<bool> previewAnswers;
    // When set, submit() raises this run-time error number.
    int failWith = 0;
    // ... with this reason (the print system's words) when not empty.
    std::string failReason;
    // What the printer can print of the paper; none: to its edges.
    std::optional<RectPt> printable;

    std::string deviceName() const override { return device; }
    PrintDialogResult showPrintDialog(const PrintDialogOptions& options) override;
    void submit(const Document& document) override;
    void abort() override { ++aborts; }
    // Records the document; answers from previewAnswers, Print when empty.
    bool preview(const Document& document) override;
    std::optional<RectPt> printableArea(const Document&) override { return printable; }

    void answerCopies(int copies, bool selection = false) {
        dialogAnswers.push_back(PrintDialogResult{false, copies, selection});
    }
    void answerCancel() { dialogAnswers.push_back(PrintDialogResult{true, 1, false}); }

    std::vector<PrintDialogOptions> dialogs;
    std::vector<Document> documents;
    std::vector<Document> previews;
    int aborts = 0;
};

// Hands everything to a printer the test keeps, for code that owns the
// printer it is given (the command line makes one per run).
class BorrowedPrinter : public Printer {
public:
    explicit BorrowedPrinter(Printer& printer) : printer_(printer) {}
    std::string deviceName() const override { return printer_.deviceName(); }
    PrintDialogResult showPrintDialog(const PrintDialogOptions& options) override {
        return printer_.showPrintDialog(options);
    }
    void submit(const Document& document) override { printer_.submit(document); }
    void abort() override { printer_.abort(); }
    bool preview(const Document& document) override { return printer_.preview(document); }
    std::optional<RectPt> printableArea(const Document& document) override {
        return printer_.printableArea(document);
    }

private:
    Printer& printer_;
};

}  // namespace varnel::testing
