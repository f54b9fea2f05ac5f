// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ports a printing word runs the window's own commands through: no box
// is shown and no question asked of anyone at a terminal.
#include <memory>
#include <string>
#include <vector>

#include "ports/dialogs.h"
#include "ports/printer.h"
#include "text/run_error.h"

namespace varnel::cli {

// Answers every box as a user who goes ahead would (OK, and No to "another
// page?"), an input box from a script, and keeps the boxes' texts. A box that
// warns of a spoilt printout (lines cut short, text in the printer's margin)
// is answered Cancel unless the word was forced. The settings store is the
// program's own, when there is one.
class BatchDialogs : public Dialogs {
public:
    explicit BatchDialogs(Settings* settings) : settings_(settings) {}

    Answer messageBox(const std::string& title, const std::string& text, Icon icon,
                      Buttons buttons) override;
    std::string inputBox(const std::string& title, const std::string& prompt,
                         const std::string& preset) override;
    void beep() override {}
    FileDialogResult openFileDialog(const FileDialogRequest&) override { return {}; }
    std::string clipboardText() override { return {}; }
    void setClipboardText(const std::string&) override {}
    bool shellOpen(const std::string&) override { return false; }
    void saveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override;
    std::string getSetting(const std::string& application, const std::string& section,
                           const std::string& key) override;
    void setBusy(bool) override {}

    // The answer to the next input box; later ones are cancelled.
    void answerInput(std::string text) { inputs_.push_back(std::move(text)); }
    // OK to the warnings of a spoilt printout too.
    void setForce(bool force) { force_ = force; }

    struct Box {
        std::string title;
        std::string text;
    };
    const std::vector<Box>& boxes() const { return boxes_; }

private:
    Settings* settings_;
    bool force_ = false;
    std::vector<std::string> inputs_;
    std::vector<Box> boxes_;
};

// Counts what reaches the printer, so a word knows whether its command
// printed or stopped at one of its checks.
class CountingPrinter : public Printer {
public:
    explicit CountingPrinter(Printer& printer) : printer_(printer) {}
    std::string deviceName() const override { return printer_.deviceName(); }
    PrintDialogResult showPrintDialog(const PrintDialogOptions& options) override {
        return printer_.showPrintDialog(options);
    }
    void submit(const Document& document) override {
        try {
            printer_.submit(document);
        } catch (const RunError& e) {
            // The print system's own words, for the command line.
            if (failure_.empty()) failure_ = e.description();
            throw;
        }
        ++submitted_;
    }
    void abort() override { printer_.abort(); }
    bool preview(const Document&) override { return true; }
    std::optional<RectPt> printableArea(const Document& document) override {
        return printer_.printableArea(document);
    }
    int submitted() const { return submitted_; }
    // Why a document was refused or lost; empty when none was.
    const std::string& failure() const { return failure_; }

private:
    Printer& printer_;
    int submitted_ = 0;
    std::string failure_;
};

}  // namespace varnel::cli
