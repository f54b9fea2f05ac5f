// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "ports/settings.h"

namespace varnel {

// The settings store as Qt keeps it: an INI file per application in the
// user's configuration folder. Needs Qt's core part only, so the command
// line reads it without loading Qt's GUI.
class QtSettings : public Settings {
public:
    void saveSetting(const std::string& application, const std::string& section,
                     const std::string& key, const std::string& value) override;
    std::string getSetting(const std::string& application, const std::string& section,
                           const std::string& key) override;
};

}  // namespace varnel
