// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/syntax.h"

#include <algorithm>
#include <cstddef>

namespace varnel::cli {

namespace {

bool isSeparator(char c) { return c == '|' || c == '=' || c == ' ' || c == '"'; }

// "first|last" as bold words and roman bars; a placeholder's words italic.
void addArgument(SynopsisWord& word, const Option& option) {
    const Font font = option.takes == Takes::Choice ? Font::Bold : Font::Italic;
    const std::string_view text = option.argument;
    std::size_t start = 0;
    while (start < text.size()) {
        const bool separator = isSeparator(text[start]);
        std::size_t end = start;
        while (end < text.size() && isSeparator(text[end]) == separator) ++end;
        word.push_back(
            {separator ? Font::Roman : font, std::string(text.substr(start, end - start))});
        start = end;
    }
    if (option.takes == Takes::Values) word.push_back({Font::Roman, "..."});
}

// The option's words: its name, then its argument as a word of its own.
std::vector<SynopsisWord> optionWords(const Option& option) {
    std::vector<SynopsisWord> words{{{Font::Bold, std::string(option.name)}}};
    if (option.takes != Takes::Nothing) {
        words.emplace_back();
        addArgument(words.back(), option);
    }
    return words;
}

// Options shown together: one alone, alternatives, or one with the options
// that only go with it.
struct Group {
    std::vector<const Option*> members;
    bool optional() const { return members.front()->shown == Shown::Optional; }
    bool alternatives() const {
        return std::any_of(members.begin(), members.end(),
                           [](const Option* o) { return o->shown == Shown::OrPrevious; });
    }
    bool flagsOnly() const {
        return std::all_of(members.begin(), members.end(),
                           [](const Option* o) { return o->takes == Takes::Nothing; });
    }
};

std::vector<Group> groups(std::span<const Option> options) {
    std::vector<Group> all;
    for (const Option& o : options) {
        const bool joins = o.shown == Shown::OrPrevious || o.shown == Shown::WithPrevious;
        if (!joins || all.empty()) all.emplace_back();
        all.back().members.push_back(&o);
    }
    return all;
}

void appendGroup(std::vector<SynopsisWord>& words, const Group& group) {
    const std::size_t first = words.size();
    const bool tight = group.flagsOnly();
    for (const Option* o : group.members) {
        std::vector<SynopsisWord> own = optionWords(*o);
        if (o->shown == Shown::OrPrevious && o != group.members.front()) {
            if (tight) {
                // "--bold|--large": one word.
                words.back().push_back({Font::Roman, "|"});
                words.back().insert(words.back().end(), own.front().begin(), own.front().end());
                own.erase(own.begin());
            } else {
                words.push_back({{Font::Roman, "|"}});
            }
        }
        words.insert(words.end(), own.begin(), own.end());
    }
    const char* open = group.optional() ? "[" : group.alternatives() ? "(" : nullptr;
    if (open == nullptr) return;
    words[first].insert(words[first].begin(), {Font::Roman, open});
    words.back().push_back({Font::Roman, group.optional() ? "]" : ")"});
}

std::string plain(const SynopsisWord& word) {
    std::string text;
    for (const Piece& p : word) text += p.text;
    return text;
}

// The words as --help shows them, a blank between.
std::string plainText(const std::vector<SynopsisWord>& words) {
    std::string text;
    for (const SynopsisWord& word : words) {
        if (!text.empty()) text += ' ';
        text += plain(word);
    }
    return text;
}

}  // namespace

const Option* Syntax::find(std::string_view name) const {
    const auto it = std::find_if(options.begin(), options.end(),
                                 [name](const Option& o) { return o.name == name; });
    return it == options.end() ? nullptr : &*it;
}

std::vector<SynopsisWord> synopsisWords(const Syntax& syntax) {
    std::vector<SynopsisWord> words;
    for (const Positional& p : syntax.positionals) {
        if (p.optional) {
            words.push_back(
                {{Font::Roman, "["}, {Font::Italic, std::string(p.name)}, {Font::Roman, "]"}});
        } else {
            words.push_back({{Font::Italic, std::string(p.name)}});
        }
    }
    for (const Group& g : groups(syntax.options)) appendGroup(words, g);
    return words;
}

std::string optionUsage(const Option& option) { return plainText(optionWords(option)); }

std::string synopsis(const Syntax& syntax) { return plainText(synopsisWords(syntax)); }

}  // namespace varnel::cli
