// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <optional>

#include "ports/dialogs.h"

namespace varnel {

// The platform's boxes.
class QtDialogs : public Dialogs {
public:
    Answer messageBox(const std::string& title, const std::string& text, Icon icon,
                      Buttons buttons) override;
    Answer messageBoxWithDetails(const std::string& title, const std::string& text,
                                 const std::string& details, Icon icon, Buttons buttons) override;
    Answer messageBoxWithDefault(const std::string& title, const std::string& text, Icon icon,
                                 Buttons buttons, Answer preset) override;
    std::string inputBox(const std::string& title, const std::string& prompt,
                         const std::string& preset) override;
    std::string pickLabelPositions(const std::string& title, const std::string& prompt,
                                   const std::string& preset, const SheetPicture& sheet) override;
    void beep() override;

private:
    QWidget* parent() const;
    Answer showBox(const std::string& title, const std::string& text, const std::string& details,
                   Icon icon, Buttons buttons, std::optional<Answer> preset);
};

}  // namespace varnel
