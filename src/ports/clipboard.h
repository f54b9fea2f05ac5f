// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard's text. Values are Windows-1252.
#include <string>

namespace varnel {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace varnel
