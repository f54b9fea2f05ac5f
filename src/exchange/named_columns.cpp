// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/named_columns.h"

#include <algorithm>
#include <unordered_map>

#include "text/strings.h"

namespace varnel {

namespace {

using Role = NamedColumns::Role;
using Place = NamedColumns::Place;

// Letters and digits only, lower case: "E-mail 1 - Value" -> "email1value",
// "Business Country/Region" -> "businesscountryregion".
std::string normalised(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            out += c;
    }
    return out;
}

struct Meaning {
    Role role;
    Place place;
};

const std::unordered_map<std::string, Meaning>& vocabulary() {
    static const std::unordered_map<std::string, Meaning> words = [] {
        std::unordered_map<std::string, Meaning> w;
        auto add = [&](Role role, Place place, std::initializer_list<const char*> names) {
            for (const char* n : names) w.emplace(n, Meaning{role, place});
        };
        const Place none = Place::None;
        add(Role::First, none, {"firstname", "first", "givenname", "forename"});
        add(Role::Middle, none, {"middlename", "middle", "additionalname", "mi", "middleinitial"});
        add(Role::Last, none, {"lastname", "last", "familyname", "surname"});
        add(Role::FullName, none, {"name", "displayname", "fullname"});
        add(Role::Email, none,
            {"email", "emailaddress", "primaryemail", "secondaryemail", "email2address",
             "email3address", "alternateemail", "alternateemail1", "alternateemail2", "homeemail",
             "workemail", "businessemail", "personalemail", "otheremail", "email2", "email3",
             "emailaddress2", "emailaddress3"});
        add(Role::HomePhone, none,
            {"homephone", "home", "homephone2", "homenumber", "homephonenumber", "hometelephone"});
        add(Role::CellPhone, none,
            {"mobilephone", "mobile", "mobilenumber", "cellphone", "cell", "cellular", "cellnumber",
             "mobilephonenumber", "cellphonenumber", "mobilephone2"});
        add(Role::WorkPhone, none,
            {"workphone", "work", "businessphone", "businessphone2", "officephone",
             "companymainphone", "workphonenumber", "worknumber"});
        add(Role::OtherPhone, none,
            {"otherphone", "primaryphone", "phone", "telephone", "phonenumber", "primary"});
        add(Role::Company, none,
            {"company", "companyname", "organization", "organisation", "organizationname",
             "organisationname", "employer"});
        add(Role::Birthday, none, {"birthday", "birthdate", "dateofbirth", "dob", "bday"});
        add(Role::BirthYear, none, {"birthyear"});
        add(Role::BirthMonth, none, {"birthmonth"});
        add(Role::Categories, none,
            {"categories", "category", "labels", "groupmembership", "groups", "group", "tags"});
        add(Role::Notes, none, {"notes", "note", "comments", "comment"});

        struct PlaceWords {
            Place place;
            std::initializer_list<const char*> prefixes;
        };
        // Address columns: "<prefix><part>", e.g. "Home Street 2", "Work ZipCode".
        const PlaceWords places[] = {
            {Place::Home, {"home", ""}},
            {Place::Work, {"business", "work", "office"}},
            {Place::Other, {"other"}},
        };
        struct Part {
            Role role;
            std::initializer_list<const char*> names;
        };
        const Part parts[] = {
            {Role::Street,
             {"street", "address", "streetaddress", "address1", "street1", "addressline1",
              "addressstreet"}},
            {Role::Street2, {"street2", "address2", "addressline2"}},
            {Role::Street3, {"street3", "address3", "addressline3"}},
            {Role::City, {"city", "town"}},
            {Role::State, {"state", "region", "province", "county", "stateprovince"}},
            {Role::Zip, {"zip", "zipcode", "postalcode", "postcode"}},
            {Role::Country, {"country", "countryregion"}},
        };
        for (const PlaceWords& pw : places) {
            for (const char* prefix : pw.prefixes) {
                for (const Part& part : parts) {
                    for (const char* n : part.names) {
                        w.emplace(std::string(prefix) + n, Meaning{part.role, pw.place});
                    }
                }
            }
        }
        return w;
    }();
    return words;
}

// "phone1value" -> ("phone", 1, "value"); false when the name has no number.
bool splitGroup(const std::string& name, std::string& kind, int& group, std::string& part) {
    std::size_t d = name.find_first_of("0123456789");
    if (d == std::string::npos || d == 0) return false;
    std::size_t e = name.find_first_not_of("0123456789", d);
    if (e == std::string::npos) return false;
    kind = name.substr(0, d);
    group = std::stoi(name.substr(d, std::min<std::size_t>(e - d, 6)));
    part = name.substr(e);
    return true;
}

// A cell holding several values (" ::: " between them): the first one.
std::string_view firstValue(std::string_view cell) {
    std::size_t sep = cell.find(" ::: ");
    return sep == std::string_view::npos ? cell : cell.substr(0, sep);
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

Place placeOfLabel(std::string_view label) {
    std::string l = lower(label);
    if (l.find("home") != std::string::npos || l.find("personal") != std::string::npos) {
        return Place::Home;
    }
    if (l.find("work") != std::string::npos || l.find("business") != std::string::npos) {
        return Place::Work;
    }
    return Place::Other;
}

bool hasDigit(std::string_view v) {
    for (char c : v) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

bool confirms(Role role, std::string_view value) {
    switch (role) {
        case Role::Email:
            return value.find('@') != std::string_view::npos;
        case Role::Zip:
        case Role::HomePhone:
        case Role::CellPhone:
        case Role::WorkPhone:
        case Role::OtherPhone:
            return hasDigit(value);
        default:
            return true;
    }
}

void setOnce(std::string& target, std::string_view value) {
    if (target.empty()) target.assign(trimSpaces(value));
}

// The words of a header name, lower case and without accents, digits apart:
// "Straße 2" -> {"strasse", "2"}, "E-Mail-Adresse" -> {"email", "adresse"}.
std::vector<std::string> wordsOf(std::string_view name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    auto add = [&](char c) {
        const bool digit = c >= '0' && c <= '9';
        if (!word.empty() && digit != (word.back() >= '0' && word.back() <= '9')) flush();
        word += c;
    };
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {
            // Latin-1 letters as UTF-8 writes them: the accent goes.
            const auto l = static_cast<unsigned char>(name[++i]) | 0x20;  // lower case
            static constexpr std::string_view kBase = "aaaaaaeceeeeiiiidnooooo/ouuuuyty";
            if (name[i] == '\x9F') {
                add('s');
                add('s');
            } else if (l >= 0xA0 && l <= 0xBF && kBase[l - 0xA0] != '/') {
                add(kBase[l - 0xA0]);
            } else {
                flush();
            }
        } else if (c >= 'A' && c <= 'Z') {
            add(static_cast<char>(c - 'A' + 'a'));
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            add(static_cast<char>(c));
        } else {
            flush();
        }
    }
    flush();
    // "E-Mail" and "e mail" are one word.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i] == "e" && words[i + 1].starts_with("mail")) {
            words[i] += words[i + 1];
            words.erase(words.begin() + static_cast<long>(i) + 1);
        }
    }
    return words;
}

bool anyOf(const std::vector<std::string>& words, std::initializer_list<std::string_view> set) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return std::find(set.begin(), set.end(), w) != set.end();
    });
}

// A word that begins with one of `stems` ("telefonnummer", "strassenname").
bool anyStem(const std::vector<std::string>& words, std::initializer_list<std::string_view> stems) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) {
        return std::any_of(stems.begin(), stems.end(),
                           [&](std::string_view s) { return w.starts_with(s); });
    });
}

// What a header name off the vocabulary means by its words, in English,
// German, French, Dutch, Spanish, Italian and Portuguese; None when its words
// say nothing sure. A long text (a notes line before the header) means nothing.
NamedColumns::Column meaningByWords(std::string_view headerName) {
    NamedColumns::Column c;
    c.guessed = true;
    std::vector<std::string> w = wordsOf(headerName);
    std::size_t spaced = 1;  // "State/Province/Region" is one
    for (std::size_t i = 1; i < headerName.size(); ++i) {
        if (headerName[i] == ' ' && headerName[i - 1] != ' ') ++spaced;
    }
    if (w.empty() || spaced > 5 || headerName.size() > 80) return c;
    // Google's old "Section 1 - Address": the group's place is in its "Description".
    bool section = false;
    if (w.size() >= 3 && w[0] == "section" &&
        w[1].find_first_not_of("0123456789") == std::string::npos) {
        c.group = std::stoi(w[1].substr(0, 6));
        w.erase(w.begin(), w.begin() + 2);
        section = true;
        if (anyOf(w, {"description"})) {
            c.role = Role::AddressLabel;
            c.place = Place::Labelled;
            return c;
        }
    }
    // A shop order's addresses: "Shipping Address1", "Ship To City", "City (Billing)".
    Place shop = Place::None;
    auto drop = [&](std::initializer_list<std::string_view> set) {
        const auto before = w.size();
        std::erase_if(w, [&](const std::string& x) {
            return std::find(set.begin(), set.end(), x) != set.end();
        });
        return w.size() != before;
    };
    if (drop({"shipping", "ship", "delivery", "recipient", "lieferung", "lieferadresse",
              "livraison", "envio", "spedizione"})) {
        shop = Place::Shipping;
    } else if (drop({"billing", "bill", "invoice", "rechnung", "rechnungsadresse", "facturation",
                     "factura", "fatturazione"})) {
        shop = Place::Billing;
    }
    if (shop != Place::None) {
        drop({"to"});
        if (w.empty()) return c;
    }
    if (anyOf(w, {"order", "bestellung", "commande", "pedido", "ordine", "bestelling"}) ||
        (w.size() == 2 && w[0] == "sales" && w[1] == "record")) {
        if (w.size() == 1 ||
            anyOf(w, {"id", "number", "no", "nr", "nummer", "numero", "name", "record"})) {
            c.role = Role::Order;
        }
        return c;
    }
    // Words that make a column something a record has no field for.
    if (anyOf(w, {"fax",       "telefax",   "pager",     "url",        "web",      "website",
                  "homepage",  "im",        "skype",     "title",      "titel",    "titre",
                  "position",  "job",       "gender",    "geschlecht", "yomi",     "phonetic",
                  "prefix",    "suffix",    "maiden",    "nickname",   "screen",   "department",
                  "abteilung", "manager",   "assistant", "spouse",     "children", "car",
                  "radio",     "tty",       "tdd",       "callback",   "telex",    "label",
                  "type",      "formatted", "lineitem",  "item",       "product",  "sku",
                  "vendor",    "discount",  "tax",       "payment",    "refund",   "method",
                  "status",    "cost",      "price",     "total",      "currency"})) {
        return c;
    }
    Place place = Place::None;
    if (anyOf(w, {"home", "private", "privat", "personal", "domicile", "maison", "thuis", "prive",
                  "casa", "particular", "personnel", "personale", "residencial"})) {
        place = Place::Home;
    } else if (anyOf(w, {"work", "business", "office", "geschaftlich", "dienstlich", "buro",
                         "arbeit", "travail", "professionnel", "bureau", "werk", "zakelijk",
                         "trabajo", "oficina", "lavoro", "ufficio", "trabalho", "comercial"})) {
        place = Place::Work;
    } else if (anyOf(w, {"other", "andere", "sonstige", "weitere", "autre", "overig", "otro",
                         "altro", "outro"})) {
        place = Place::Other;
    }
    const bool second = anyOf(w, {"2", "3"}) && !anyOf(w, {"1"});
    const bool company =
        anyOf(w, {"company", "organization", "organisation", "firma", "firm", "unternehmen",
                  "societe", "entreprise", "bedrijf", "empresa", "azienda", "organizacion",
                  "organizzazione", "organizacao", "employer", "arbeitgeber"});
    if (shop != Place::None) place = shop;
    auto address = [&](Role role) {
        c.role = role;
        c.place = company && place == Place::None ? Place::Work : place;
        if (c.place == Place::None) c.place = Place::Home;
        if (section) c.place = Place::Labelled;
        return c;
    };
    if ((anyStem(w, {"email", "mail", "courriel", "correo"}) || anyOf(w, {"posta"})) &&
        !anyOf(w, {"mailing"})) {
        c.role = Role::Email;
        return c;
    }
    if (anyStem(w, {"mobil", "handy", "cell", "portable", "movil", "gsm", "natel"})) {
        c.role = Role::CellPhone;
        return c;
    }
    if (anyStem(w, {"phone", "tel"})) {
        c.role = place == Place::Home   ? Role::HomePhone
                 : place == Place::Work ? Role::WorkPhone
                                        : Role::OtherPhone;
        c.place = shop;
        return c;
    }
    if (anyOf(w, {"birthday", "birthdate", "birth", "geburtstag", "geburtsdatum", "anniversaire",
                  "naissance", "verjaardag", "geboortedatum", "cumpleanos", "nacimiento",
                  "compleanno", "nascita", "aniversario", "nascimento", "dob"})) {
        c.role = Role::Birthday;
        return c;
    }
    if (anyOf(w, {"notes", "note", "notizen", "notiz", "bemerkung", "bemerkungen", "anmerkungen",
                  "kommentar", "remarques", "commentaire", "commentaires", "opmerkingen",
                  "notities", "notas", "nota", "commenti", "observaciones", "observacoes"})) {
        c.role = Role::Notes;
        return c;
    }
    // Postal code before the address: "Postal Code" is a code, "Postal Address" a street.
    if (anyOf(w, {"zip", "zipcode", "plz", "postleitzahl", "postcode", "postcodes", "cap", "cep",
                  "cp", "codigopostal", "codepostal", "postalcode", "postnummer"}) ||
        (anyOf(w, {"postal", "post", "postale"}) && anyOf(w, {"code", "codigo", "codice"}))) {
        return address(Role::Zip);
    }
    if (anyOf(w, {"country", "land", "pays", "pais", "paese", "nazione", "nation"})) {
        return address(Role::Country);
    }
    if (anyOf(w, {"state", "province", "provinz", "region", "county", "bundesland", "departement",
                  "provincie", "provincia", "estado", "regione", "distrito", "canton", "kanton"})) {
        return address(Role::State);
    }
    if (anyOf(w, {"city",      "town",       "ort",       "stadt",      "wohnort", "ville",
                  "localite",  "commune",    "plaats",    "woonplaats", "stad",    "ciudad",
                  "localidad", "poblacion",  "municipio", "citta",      "comune",  "localita",
                  "cidade",    "localidade", "locality",  "suburb"})) {
        return address(Role::City);
    }
    if (anyOf(w, {"adresszusatz", "zusatz", "complement", "toevoeging", "extended"})) {
        return address(Role::Street2);
    }
    if (anyStem(w, {"street", "strasse", "adress", "address", "straat"}) ||
        anyOf(w, {"addr", "adres", "direccion", "calle", "indirizzo", "via", "endereco", "morada",
                  "rua", "rue"})) {
        return address(second ? (anyOf(w, {"3"}) ? Role::Street3 : Role::Street2) : Role::Street);
    }
    c.place = shop;
    if (company) {
        c.role = Role::Company;
        return c;
    }
    if (anyOf(w, {"first", "given", "forename", "vorname", "rufname", "prenom", "voornaam",
                  "nombre", "nome", "primeiro", "voornamen"}) &&
        !anyOf(w, {"completo", "complet", "full"})) {
        c.role = Role::First;
    } else if (anyOf(w, {"middle", "initial", "initiale", "tussenvoegsel"})) {
        c.role = Role::Middle;
    } else if (anyOf(w, {"last", "family", "surname", "nachname", "familienname", "nom",
                         "achternaam", "apellido", "apellidos", "cognome", "sobrenome", "apelido",
                         "famille", "famiglia"}) &&
               !anyOf(w, {"complet", "full", "display"})) {
        c.role = Role::Last;
    } else if (anyOf(w, {"name", "naam", "nom", "nombre", "nome", "contact", "kontakt"})) {
        c.role = Role::FullName;
    }
    return c;
}

}  // namespace

NamedColumns::Column NamedColumns::roleOf(std::string_view headerName) {
    const std::string name = normalised(headerName);
    Column c;
    // "Birth Day" beside "Birth Year" and "Birth Month", not the whole birthday.
    std::string raw = lower(trimSpaces(headerName));
    if (raw == "birth day" || raw == "birth_day" || raw == "birthday day") {
        c.role = Role::BirthDay;
        return c;
    }
    auto it = vocabulary().find(name);
    if (it != vocabulary().end()) {
        c.role = it->second.role;
        c.place = it->second.place;
        return c;
    }
    std::string kind, part;
    int group = 0;
    if (!splitGroup(name, kind, group, part)) return meaningByWords(headerName);
    c.group = group;
    if (kind == "email" && part == "value") {
        c.role = Role::Email;
    } else if (kind == "phone" && (part == "label" || part == "type")) {
        c.role = Role::PhoneLabel;
    } else if (kind == "phone" && part == "value") {
        c.role = Role::PhoneValue;
    } else if (kind == "organization" && part == "name") {
        c.role = Role::Company;
    } else if (kind == "address") {
        c.place = Place::Labelled;
        if (part == "label" || part == "type")
            c.role = Role::AddressLabel;
        else if (part == "street")
            c.role = Role::Street;
        else if (part == "extendedaddress" || part == "pobox")
            c.role = Role::Street2;
        else if (part == "city")
            c.role = Role::City;
        else if (part == "region")
            c.role = Role::State;
        else if (part == "postalcode")
            c.role = Role::Zip;
        else if (part == "country")
            c.role = Role::Country;
    }
    // Google's own groups ("Address 1 - Formatted") are read by the rules above only.
    const bool googleGroup = kind != "section" && headerName.find(" - ") != std::string_view::npos;
    return c.role == Role::None && !googleGroup ? meaningByWords(headerName) : c;
}

NamedColumns::NamedColumns(const std::vector<std::string>& header) {
    for (std::size_t i = 0; i < header.size(); ++i) {
        Column c = roleOf(header[i]);
        if (c.role == Role::None) continue;
        c.index = i;
        columns_.push_back(c);
        if (c.role == Role::First || c.role == Role::Last || c.role == Role::FullName ||
            c.role == Role::Email || c.role == Role::Company) {
            compatible_ = true;
        }
    }
    // Shopify writes "Shipping Street" (both lines in one) beside "Shipping Address1":
    // the numbered one is read.
    for (Place shop : {Place::Shipping, Place::Billing}) {
        auto numbered = [&](const Column& c) {
            return c.role == Role::Street && c.place == shop &&
                   header[c.index].find('1') != std::string::npos;
        };
        if (std::any_of(columns_.begin(), columns_.end(), numbered)) {
            std::erase_if(columns_, [&](const Column& c) {
                return c.role == Role::Street && c.place == shop && !numbered(c);
            });
        }
    }
    // PayPal's "Shipping Address" is the whole address in one cell beside its
    // parts in columns of their own: a shop address with no city and no postcode
    // column is not read.
    for (Place shop : {Place::Shipping, Place::Billing}) {
        auto part = [&](const Column& c) {
            return c.place == shop && (c.role == Role::City || c.role == Role::Zip);
        };
        if (std::none_of(columns_.begin(), columns_.end(), part)) {
            std::erase_if(columns_, [&](const Column& c) {
                return c.place == shop && (c.role == Role::Street || c.role == Role::Street2 ||
                                           c.role == Role::Street3 || c.role == Role::State ||
                                           c.role == Role::Country);
            });
        }
    }
    // "Vorname;Name", "Prénom;Nom": beside a first name without a last one, the name
    // column holds the last name.
    auto has = [&](Role r) {
        return std::any_of(columns_.begin(), columns_.end(),
                           [&](const Column& c) { return c.role == r; });
    };
    if (has(Role::First) && !has(Role::Last)) {
        for (Column& c : columns_) {
            if (c.role == Role::FullName) {
                c.role = Role::Last;
                break;
            }
        }
    }
}

void NamedColumns::read(const std::vector<std::string>& fields, ContactParts& p) const {
    p.clear();
    auto cell = [&](std::size_t i) -> std::string_view {
        return i < fields.size() ? std::string_view(fields[i]) : std::string_view();
    };
    // The label of a numbered group, from its "- Label" or "- Type" column.
    auto labelOf = [&](Role labelRole, int group) -> std::string_view {
        for (const Column& c : columns_) {
            if (c.role == labelRole && c.group == group) {
                std::string_view l = firstValue(cell(c.index));
                while (startsWith(l, "*") || startsWith(l, " ")) l.remove_prefix(1);
                return l;
            }
        }
        return {};
    };
    std::string year, month, day;
    for (const Column& c : columns_) {
        const std::string_view full = cell(c.index);
        if (trimSpaces(full).empty()) continue;
        const std::string_view value = firstValue(full);
        // A column read by its words must hold what it was taken for.
        if (c.guessed && !confirms(c.role, value)) continue;
        AddressParts* address = nullptr;
        Place place = c.place == Place::Labelled
                          ? placeOfLabel(labelOf(Role::AddressLabel, c.group))
                          : c.place;
        if (place == Place::Home)
            address = &p.home;
        else if (place == Place::Work)
            address = &p.work;
        else if (place == Place::Other)
            address = &p.other;
        ShopParty* party = place == Place::Shipping  ? &p.shipping
                           : place == Place::Billing ? &p.billing
                                                     : nullptr;
        if (party) address = &party->address;
        switch (c.role) {
            case Role::First:
                setOnce(party ? party->first : p.first, value);
                break;
            case Role::Middle:
                setOnce(p.middle, value);
                break;
            case Role::Last:
                setOnce(party ? party->last : p.last, value);
                break;
            case Role::FullName:
                setOnce(party ? party->fullName : p.fullName, value);
                break;
            case Role::Order:
                setOnce(p.order, value);
                break;
            case Role::Email:
                p.emails.emplace_back(trimSpaces(value));
                break;
            case Role::HomePhone:
                setOnce(p.homePhone, value);
                break;
            case Role::CellPhone:
                setOnce(p.cellPhone, value);
                break;
            case Role::WorkPhone:
                setOnce(p.workPhone, value);
                break;
            case Role::OtherPhone:
                setOnce(party ? party->phone : p.otherPhone, value);
                break;
            case Role::PhoneValue: {
                std::string label = lower(labelOf(Role::PhoneLabel, c.group));
                if (label.find("fax") != std::string::npos ||
                    label.find("pager") != std::string::npos) {
                    break;
                }
                if (label.find("mobile") != std::string::npos ||
                    label.find("cell") != std::string::npos) {
                    setOnce(p.cellPhone, value);
                } else if (label.find("home") != std::string::npos) {
                    setOnce(p.homePhone, value);
                } else if (label.find("work") != std::string::npos ||
                           label.find("business") != std::string::npos) {
                    setOnce(p.workPhone, value);
                } else {
                    setOnce(p.otherPhone, value);
                }
                break;
            }
            case Role::Company:
                setOnce(party ? party->company : p.company, value);
                break;
            case Role::Birthday:
                setOnce(p.birthdate, birthdateFromText(value));
                break;
            case Role::BirthYear:
                year = std::string(value);
                break;
            case Role::BirthMonth:
                month = std::string(value);
                break;
            case Role::BirthDay:
                day = std::string(value);
                break;
            case Role::Categories: {
                // Several labels in one cell; the service's own groups ("* myContacts") are not
                // the user's categories.
                std::string_view rest = full;
                for (;;) {
                    std::size_t sep = rest.find(" ::: ");
                    std::string_view one = trimSpaces(rest.substr(0, sep));
                    if (!one.empty() && !startsWith(one, "*")) p.categories.emplace_back(one);
                    if (sep == std::string_view::npos) break;
                    rest.remove_prefix(sep + 5);
                }
                break;
            }
            case Role::Notes:
                setOnce(p.notes, full);
                break;
            case Role::Street:
                if (address) setOnce(address->street, value);
                break;
            case Role::Street2:
                if (address) setOnce(address->street2, value);
                break;
            case Role::Street3:
                if (address) setOnce(address->street3, value);
                break;
            case Role::City:
                if (address) setOnce(address->city, value);
                break;
            case Role::State:
                if (address) setOnce(address->state, value);
                break;
            case Role::Zip:
                if (address) setOnce(address->zip, value);
                break;
            case Role::Country:
                if (address) setOnce(address->country, value);
                break;
            case Role::None:
            case Role::PhoneLabel:
            case Role::AddressLabel:
                break;
        }
    }
    if (p.birthdate.empty() && !month.empty() && !day.empty()) {
        p.birthdate = birthdateFromParts(year, month, day);
    }
}

}  // namespace varnel
