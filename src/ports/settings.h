// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store. Values are Windows-1252 text.
#include <string>

namespace varnel {

class Settings {
public:
    virtual ~Settings() = default;

    virtual void saveSetting(const std::string& application, const std::string& section,
                             const std::string& key, const std::string& value) = 0;
    // The empty text when nothing was saved.
    virtual std::string getSetting(const std::string& application, const std::string& section,
                                   const std::string& key) = 0;
};

}  // namespace varnel
