// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/country_names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/codepage.h"
#include "text/strings.h"

namespace varnel {

namespace {

// Case-folded, without accents, blanks or punctuation: "U.S.A." and "usa",
// "Österreich" and "osterreich" meet.
std::string keyOf(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    static const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    icu::UnicodeString folded(text);
    folded.foldCase();
    icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(folded, status) : folded;
    if (U_FAILURE(status)) decomposed = folded;
    icu::UnicodeString kept;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        i += U16_LENGTH(c);
        if (u_isalnum(c)) kept.append(c);
    }
    std::string out;
    kept.toUTF8String(out);
    return out;
}

std::string keyOfUtf8(std::string_view utf8) {
    // Most text is plain ASCII: folded here without ICU, the same way.
    if (isAscii(utf8)) {
        std::string key;
        key.reserve(utf8.size());
        for (char c : utf8) {
            if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
        }
        return key;
    }
    return keyOf(icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

// Names the post and address books use that no locale gives as a display name.
constexpr std::pair<const char*, const char*> kAliases[] = {
    {"UK", "GB"},
    {"U.K.", "GB"},
    {"England", "GB"},
    {"Scotland", "GB"},
    {"Wales", "GB"},
    {"Northern Ireland", "GB"},
    {"Great Britain", "GB"},
    {"Britain", "GB"},
    {"United Kingdom of Great Britain and Northern Ireland", "GB"},
    {"USA", "US"},
    {"America", "US"},
    {"United States of America", "US"},
    {"Holland", "NL"},
    {"The Netherlands", "NL"},
    {"Republic of Ireland", "IE"},
    {"Eire", "IE"},
    {"Korea", "KR"},
    {"South Korea", "KR"},
    {"Republic of Korea", "KR"},
    {"Russian Federation", "RU"},
    {"Czech Republic", "CZ"},
    {"Viet Nam", "VN"},
    {"Ivory Coast", "CI"},
    {"Burma", "MM"},
    {"Swaziland", "SZ"},
    {"Macedonia", "MK"},
    {"Hong Kong", "HK"},
    {"Macau", "MO"},
    {"Macao", "MO"},
    {"Vatican", "VA"},
    {"Bosnia", "BA"},
    {"Trinidad", "TT"},
    {"UAE", "AE"},
    {"PRC", "CN"},
    {"Mainland China", "CN"},
    {"Deutschland", "DE"},
};

std::vector<std::string> regionCodes() {
    std::vector<std::string> regions;
    for (const char* const* codes = icu::Locale::getISOCountries(); *codes != nullptr; ++codes) {
        regions.emplace_back(*codes);
    }
    return regions;
}

// Built once, on first use: every region's code and the aliases, then, when
// a key is none of them, every three-letter code and English name. A key
// found here is the answer: these win over a name some other language gives
// another country. No key of the second part names another country than the
// first part does, so the parts may be asked in turn.
class CountryTable {
public:
    static const CountryTable& instance() {
        static const CountryTable table;
        return table;
    }

    std::string find(const std::string& key) const {
        if (const auto at = codes_.find(key); at != codes_.end()) return at->second;
        const Names& names = englishNames();
        const auto at = names.byKey.find(key);
        return at == names.byKey.end() ? std::string() : at->second;
    }

    std::string mailName(std::string_view code) const {
        const Names& names = englishNames();
        const auto at = names.mailNames.find(std::string(code));
        return at == names.mailNames.end() ? std::string() : at->second;
    }

    const std::vector<std::string>& regions() const { return regions_; }

private:
    struct Names {
        std::unordered_map<std::string, std::string> byKey;
        std::unordered_map<std::string, std::string> mailNames;
    };

    CountryTable() : regions_(regionCodes()) {
        codes_.reserve(regions_.size() + std::size(kAliases));
        for (const std::string& code : regions_) add(codes_, keyOfUtf8(code), code);
        for (const auto& [alias, code] : kAliases) add(codes_, keyOfUtf8(alias), code);
    }

    // Asking ICU for every name costs more than the rest of an import whose
    // contacts write their country as a code or an alias ("USA").
    const Names& englishNames() const {
        std::call_once(namesBuilt_, [this] {
            names_.byKey.reserve(regions_.size() * 2);
            const icu::Locale english("en");
            for (const std::string& code : regions_) {
                const icu::Locale place("", code.c_str());
                add(names_.byKey, keyOfUtf8(place.getISO3Country()), code);
                icu::UnicodeString name;
                place.getDisplayCountry(english, name);
                add(names_.byKey, keyOf(name), code);
                names_.mailNames.emplace(code, mailNameOf(name));
            }
        });
        return names_;
    }

    static void add(std::unordered_map<std::string, std::string>& byKey, const std::string& key,
                    const std::string& code) {
        if (!key.empty()) byKey.emplace(key, code);
    }

    // "Hong Kong SAR China" -> "HONG KONG"; the post wants the country alone.
    static std::string mailNameOf(const icu::UnicodeString& englishName) {
        icu::UnicodeString name(englishName);
        const int32_t sar = name.indexOf(icu::UnicodeString(" SAR China"));
        if (sar >= 0) name.truncate(sar);
        name.toUpper(icu::Locale("en"));
        std::string utf8;
        name.toUTF8String(utf8);
        return toUpperCp1252(utf8ToCp1252(utf8));
    }

    std::vector<std::string> regions_;
    std::unordered_map<std::string, std::string> codes_;
    mutable std::once_flag namesBuilt_;
    mutable Names names_;
};

// The names of every other language ICU ships, built only when a name is
// not found in English: asking every locale takes a tenth of a second, more
// than a whole import of ten thousand contacts.
class ForeignNames {
public:
    static const ForeignNames& instance() {
        static const ForeignNames table;
        return table;
    }

    std::string find(const std::string& key) const {
        const auto at = byKey_.find(key);
        return at == byKey_.end() ? std::string() : at->second;
    }

private:
    ForeignNames() {
        const std::vector<std::string>& regions = CountryTable::instance().regions();
        byKey_.reserve(regions.size() * 120);
        int32_t count = 0;
        const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
        std::unordered_map<std::string, bool> languages;
        for (int32_t i = 0; i < count; ++i) {
            // One display language each: regional variants name countries alike.
            if (!languages.emplace(locales[i].getLanguage(), true).second) continue;
            for (const std::string& code : regions) {
                icu::UnicodeString name;
                icu::Locale("", code.c_str()).getDisplayCountry(locales[i], name);
                if (std::string key = keyOf(name); !key.empty()) byKey_.emplace(key, code);
            }
        }
    }

    std::unordered_map<std::string, std::string> byKey_;
};

}  // namespace

std::string placeKey(std::string_view utf8) { return keyOfUtf8(utf8); }

std::string countryCodeOf(std::string_view utf8) {
    const std::string key = keyOfUtf8(utf8);
    if (key.empty()) return {};
    std::string code = CountryTable::instance().find(key);
    return code.empty() ? ForeignNames::instance().find(key) : code;
}

std::string countryCodeOfField(std::string_view cp1252) {
    const std::string_view t = trimSpaces(cp1252);
    if (t.empty()) return {};
    if (isAscii(t)) return countryCodeOf(t);
    return countryCodeOf(cp1252ToUtf8(t));
}

std::string countryMailName(std::string_view code) {
    return CountryTable::instance().mailName(code);
}

bool isDomestic(std::string_view country, std::string_view homeCode) {
    if (trimSpaces(country).empty()) return true;
    return countryCodeOfField(country) == homeCode;
}

}  // namespace varnel
