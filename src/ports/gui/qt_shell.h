// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/shell.h"

namespace varnel {

// Documents and web addresses opened by the desktop's default viewers.
class QtShell : public Shell {
public:
    bool shellOpen(const std::string& target) override;
};

}  // namespace varnel
