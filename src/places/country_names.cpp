// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/country_names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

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

// Built once, on first use: every region's code, three-letter code and
// English name, and the aliases. These win over a name some other language
// gives another country, so a key found here is the answer.
class CountryTable {
public:
    static const CountryTable& instance() {
        static const CountryTable table;
        return table;
    }

    std::string find(const std::string& key) const {
        const auto at = byKey_.find(key);
        return at == byKey_.end() ? std::string() : at->second;
    }

    std::string mailName(std::string_view code) const {
        const auto at = mailNames_.find(std::string(code));
        return at == mailNames_.end() ? std::string() : at->second;
    }

    const std::vector<std::string>& regions() const { return regions_; }

private:
    CountryTable() : regions_(regionCodes()) {
        byKey_.reserve(regions_.size() * 4);
        const icu::Locale english("en");
        for (const std::string& code : regions_) {
            add(keyOfUtf8(code), code);
            const icu::Locale place("", code.c_str());
            add(keyOfUtf8(place.getISO3Country()), code);
            icu::UnicodeString name;
            place.getDisplayCountry(english, name);
            add(keyOf(name), code);
            mailNames_.emplace(code, mailNameOf(name));
        }
        for (const auto& [alias, code] : kAliases) add(keyOfUtf8(alias), code);
    }

    void add(const std::string& key, const std::string& code) {
        if (!key.empty()) byKey_.emplace(key, code);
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
    std::unordered_map<std::string, std::string> byKey_;
    std::unordered_map<std::string, std::string> mailNames_;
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
