// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/search_kind.h"

namespace varnel {

const std::array<SearchKindInfo, 9> kSearchKinds = {{
    {"optSearchFName", "First name", SearchKind::FirstName, "First name Search", Field::FirstName,
     false, "First name"},
    {"optSearchLName", "Last name", SearchKind::LastName, "Last name Search", Field::LastName,
     false, "Last name"},
    {"optSearchCity", "City", SearchKind::City, "City Search", Field::City, false, "City"},
    {"optSearchState", "State", SearchKind::State, "State Search", Field::State, false, "State"},
    {"optSearchZip", "Zip code", SearchKind::Zip, "Zip code Search", Field::Zip, true, "Zip"},
    {"optSearchEmail", "Email address", SearchKind::Email, "Email address Search", Field::Email,
     false, "Email"},
    {"optSearchCat", "Category", SearchKind::Category, "Category Search", Field::Category, false,
     "Category"},
    {"optSearchAll", "View all contacts without searching", SearchKind::All, "", Field::FirstName,
     false, ""},
    {"optSearchCompany", "Company name", SearchKind::Company, "Company Search", Field::Company,
     false, "Company name"},
}};

const SearchKindInfo& searchKindInfo(SearchKind kind) {
    for (const SearchKindInfo& info : kSearchKinds) {
        if (info.kind == kind) return info;
    }
    return kSearchKinds[7];
}

std::string searchDescription(SearchKind kind, const std::string& searchText) {
    if (kind == SearchKind::All) return "";
    return std::string(searchKindInfo(kind).word) + " = " + searchText;
}

}  // namespace varnel
