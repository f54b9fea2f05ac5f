// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/recent_files.h"

#include <algorithm>
#include <string>

namespace varnel {

namespace {
const char* const kApplication = "Varnel";
const char* const kSection = "Recent Files";

std::string keyOf(std::size_t index) { return "File" + std::to_string(index + 1); }
}  // namespace

std::vector<std::filesystem::path> recentFiles(Settings& settings) {
    std::vector<std::filesystem::path> files;
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        const std::string value = settings.getSetting(kApplication, kSection, keyOf(i));
        if (!value.empty()) files.emplace_back(value);
    }
    return files;
}

void rememberRecentFile(Settings& settings, const std::filesystem::path& file) {
    if (file.empty()) return;
    std::vector<std::filesystem::path> files = recentFiles(settings);
    const std::filesystem::path entry = file.lexically_normal();
    std::erase_if(files,
                  [&](const std::filesystem::path& f) { return f.lexically_normal() == entry; });
    files.insert(files.begin(), entry);
    if (files.size() > kRecentFileCount) files.resize(kRecentFileCount);
    for (std::size_t i = 0; i < kRecentFileCount; ++i) {
        settings.saveSetting(kApplication, kSection, keyOf(i),
                             i < files.size() ? files[i].string() : std::string());
    }
}

}  // namespace varnel
