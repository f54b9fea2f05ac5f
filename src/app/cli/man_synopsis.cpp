// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/man_synopsis.h"

#include <algorithm>
#include <vector>

#include "app/cli/commands.h"

namespace varnel::cli {

namespace {

// Hyphens become \- so roff keeps them as minus signs, a double quote becomes \(dq and a backslash
// becomes \e. Example: "--help" becomes "\-\-help".
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '-')
            out += "\\-";
        else if (c == '"')
            out += "\\(dq";
        else if (c == '\\')
            out += "\\e";
        else
            out += c;
    }
    return out;
}

// A macro's argument; quoted when it holds a space.
std::string argument(std::string_view text) {
    const std::string e = escaped(text);
    // Quoting keeps a spaced piece as one macro argument; " | " in manSynopsis is written that
    // way.
    return e.find(' ') == std::string::npos ? e : '"' + e + '"';
}

char letter(Font font) {
    switch (font) {
        case Font::Bold:
            return 'B';
        case Font::Italic:
            return 'I';
        case Font::Roman:
            break;
    }
    // Roman, and any font not listed, is written as R.
    return 'R';
}

// One word of the synopsis as one line: the font macro that alternates its
// pieces' two fonts, or font escapes when it has three.
std::string roffLine(const SynopsisWord& word) {
    // Neighbouring pieces in the same font are merged. Example: bold "--" and bold "size" become
    // one bold "--size", so one macro argument holds it.
    SynopsisWord merged;
    for (const Piece& p : word) {
        if (!merged.empty() && merged.back().font == p.font)
            merged.back().text += p.text;
        else
            merged.push_back(p);
    }
    // fonts keeps each distinct font once, in order of first use; only its count is used below.
    std::vector<Font> fonts;
    for (const Piece& p : merged) {
        if (std::find(fonts.begin(), fonts.end(), p.font) == fonts.end()) fonts.push_back(p.font);
    }
    const bool threeFonts = fonts.size() > 2;
    // A lone roman piece is written bare. A leading '.' or '\'' gets the zero-width \& so roff
    // does not take the line as a request.
    if (merged.size() == 1 && merged[0].font == Font::Roman) {
        const std::string text = escaped(merged[0].text);
        return text.starts_with('.') || text.starts_with('\'') ? "\\&" + text : text;
    }
    // Three fonts cannot be written with one alternating macro, so each piece gets its own \f
    // escape, and the line ends back in roman.
    if (threeFonts) {
        std::string line = "\\&";
        for (const Piece& p : merged) line += std::string("\\f") + letter(p.font) + escaped(p.text);
        return line + "\\fR";
    }
    // The macro is named by the first two pieces' fonts and alternates them. Example: bold
    // "--size" then italic "N" gives ".BI \-\-size N", and roman, bold, roman gives ".RB" with
    // three arguments.
    std::string line = ".";
    line += letter(merged[0].font);
    if (merged.size() > 1) line += letter(merged[1].font);
    for (const Piece& p : merged) line += ' ' + argument(p.text);
    return line;
}

}  // namespace

std::string manSynopsis() {
    // The page opens with the bare program and the --help | --version line. Each word then starts
    // after a .br.
    std::string page = ".B varnel\n.br\n.B varnel\n.BR \\-\\-help \" | \" \\-\\-version\n";
    for (const Command* c : commandWords()) {
        page += ".br\n.B varnel " + escaped(c->word) + '\n';
        for (const SynopsisWord& word : synopsisWords(c->syntax)) page += roffLine(word) + '\n';
    }
    return page;
}

}  // namespace varnel::cli
