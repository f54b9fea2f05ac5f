// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/busy_indicator.h"

namespace varnel {

// The wait cursor over the whole application.
class QtBusyIndicator : public BusyIndicator {
public:
    void setBusy(bool busy) override;
};

}  // namespace varnel
