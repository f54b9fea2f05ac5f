// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/clipboard.h"

namespace varnel {

// The system clipboard through Qt's GUI part.
class QtClipboard : public Clipboard {
public:
    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
};

}  // namespace varnel
