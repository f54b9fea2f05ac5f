// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchange_folder.h"

#include <string>
#include <system_error>

namespace varnel {

namespace {
// The application, section and key name one settings entry: exchangeFolder reads it and
// rememberExchangeFolder writes it, so both see the same folder.
const char* const kApplication = "Varnel";
const char* const kSection = "Settings";
const char* const kKey = "ExchangeFolder";
}  // namespace

std::filesystem::path exchangeFolder(Settings& settings,
                                     const std::filesystem::path& programFolder) {
    std::filesystem::path saved = settings.getSetting(kApplication, kSection, kKey);
    std::error_code error;
    // The error_code keeps is_directory from throwing; a saved folder that is gone or cannot be
    // checked falls back to the program folder.
    if (!saved.empty() && std::filesystem::is_directory(saved, error)) return saved;
    return programFolder;
}

bool isImportFileName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return extension == ".csv" || extension == ".vcf";
}

void rememberExchangeFolder(Settings& settings, const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path; then the folder saved before is kept.
    if (!folder.empty()) settings.saveSetting(kApplication, kSection, kKey, folder.string());
}

}  // namespace varnel
