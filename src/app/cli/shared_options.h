// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arguments several words take, declared once so that each reads and
// explains them the same way.
#include "app/cli/syntax.h"

namespace varnel::cli {

inline constexpr Positional kContactFileArgument{
    "CONTACTS.DAT", "the contact file; without it, the one the window opens", true};

inline constexpr Option kSearchOption =
    value("--search", "FIELD=TEXT", "only the contacts whose FIELD contains TEXT");
inline constexpr Option kSortOption = choice("--sort", "first|last", "order by first or last name");
inline constexpr Option kHomeCountryOption = value(
    "--home-country", "CODE", "the country mail leaves from (its addresses have no country line)");

// The printing words.
inline constexpr Option kLineOption =
    values("--line", "TEXT", "the lines to print, one argument each").required();
inline constexpr Option kStockOption =
    value("--stock", "NAME", "the label sheet to print on; 'varnel stocks' lists them");
inline constexpr Option kStartOption = value(
    "--start", "N|next", "begin a part-used sheet at label N, or after the labels used on it");
inline constexpr Option kBoldOption = flag("--bold", "bold lettering");
inline constexpr Option kItalicOption = flag("--italic", "italic lettering");
inline constexpr Option kMailReadyOption =
    flag("--mail-ready", "the addresses as the post reads them best (capitals, no punctuation)");
// Where the printout goes: exactly one of the two.
inline constexpr Option kPdfOption =
    value("-o", "OUT.pdf", "write the printout to a PDF file").required();
inline constexpr Option kPrinterOption =
    value("--printer", "NAME", "send the printout to the system printer NAME").orPrevious();
inline constexpr Option kForceOption =
    flag("--force", "print even when a line is cut short or text falls in the printer's margin");

}  // namespace varnel::cli
