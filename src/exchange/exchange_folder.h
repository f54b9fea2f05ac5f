// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder the last export or import used, kept in the settings, so that
// the next Import looks there first.
#include <filesystem>

#include "ports/settings.h"

namespace varnel {

// The folder of the last export or import while it exists; the program
// folder, where exports are offered, until then.
std::filesystem::path exchangeFolder(Settings& settings,
                                     const std::filesystem::path& programFolder);

// A file the import reads by its name: .csv or .vcf (any case); what is
// inside is checked as the import reads it.
bool isImportFileName(const std::filesystem::path& file);

// Remembers the folder of a file just exported or chosen for import.
void rememberExchangeFolder(Settings& settings, const std::filesystem::path& file);

}  // namespace varnel
