// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The busy pointer shown while a long operation runs.

namespace varnel {

class BusyIndicator {
public:
    virtual ~BusyIndicator() = default;

    virtual void setBusy(bool busy) = 0;
};

}  // namespace varnel
