// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message and input boxes of the program's dialogues. Every text passed
// in or returned is Windows-1252.
#include <string>
#include <vector>

#include "ports/document.h"

namespace varnel {

enum class Icon { None, Information, Exclamation, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// A label sheet as the position prompt draws it: the paper, every label on
// it and the positions an earlier run used, in points from the paper's corner.
struct SheetPicture {
    std::string name;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    std::vector<RectPt> labels;
    std::vector<bool> used;  // one per label
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    virtual Answer messageBox(const std::string& title, const std::string& text, Icon icon,
                              Buttons buttons) = 0;
    // Cancel gives the empty text.
    // A message box with further lines behind a "Show Details..." button. The
    // details are UTF-8, so that names in any script show as they were written.
    // Without its own box a platform shows the message alone.
    virtual Answer messageBoxWithDetails(const std::string& title, const std::string& text,
                                         const std::string& details, Icon icon, Buttons buttons) {
        (void)details;
        return messageBox(title, text, icon, buttons);
    }
    // A message box whose default button, the one Enter presses, answers
    // `preset`. Without its own box a platform keeps its usual default.
    virtual Answer messageBoxWithDefault(const std::string& title, const std::string& text,
                                         Icon icon, Buttons buttons, Answer preset) {
        (void)preset;
        return messageBox(title, text, icon, buttons);
    }
    virtual std::string inputBox(const std::string& title, const std::string& prompt,
                                 const std::string& preset) = 0;
    // The label-position prompt with the sheet drawn beside the entry: a click
    // or a drag over the labels fills the entry. Without its own dialog a
    // platform asks with the input box.
    virtual std::string pickLabelPositions(const std::string& title, const std::string& prompt,
                                           const std::string& preset, const SheetPicture& sheet) {
        (void)sheet;
        return inputBox(title, prompt, preset);
    }
    virtual void beep() = 0;
    // Convenience for the most common box: OK button only.
    void message(const std::string& title, const std::string& text, Icon icon = Icon::None) {
        messageBox(title, text, icon, Buttons::Ok);
    }
};

}  // namespace varnel
