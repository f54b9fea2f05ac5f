// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fields the list window can search, with the texts its options and
// prompts show.
#include <array>
#include <cstdint>
#include <string>

#include "store/contact_record.h"

namespace varnel {

// The option chosen in the "Search" frame; All views every contact.
enum class SearchKind : std::int16_t {
    FirstName = 0,
    LastName = 1,
    City = 2,
    State = 3,
    Zip = 4,
    Email = 5,
    Category = 6,
    All = 7,
    Company = 8,
};

struct SearchKindInfo {
    const char* option;   // control name
    const char* caption;  // option caption
    SearchKind kind;
    const char* promptTitle;  // title of the "Search For: " prompt; empty for All
    Field field;              // field searched (unused for All)
    bool exact;               // compares with regard to case
    const char* word;         // first word of the search description
};

// In the order the options stand in the "Search" frame.
extern const std::array<SearchKindInfo, 9> kSearchKinds;

inline constexpr const char* kSearchPrompt = "Search For: ";

// The entry of `kind`; an unknown number gives the All entry.
const SearchKindInfo& searchKindInfo(SearchKind kind);

// "City = Spring"; empty for All.
std::string searchDescription(SearchKind kind, const std::string& searchText);

}  // namespace varnel
