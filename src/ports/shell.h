// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's shell: a document or a web address opened with its default
// viewer. The target is a native path or a URL.
#include <string>

namespace varnel {

class Shell {
public:
    virtual ~Shell() = default;

    // False when nothing could open it (no viewer, no browser).
    virtual bool shellOpen(const std::string& target) = 0;
};

}  // namespace varnel
