// SPDX-License-Identifier: GPL-3.0-or-later
// varnel stocks [--add NAME --paper letter|a4 --figures "..."]: the label
// stocks --stock takes, one a line, or one of the user's own kept.
#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "app/cli/arguments.h"
#include "app/cli/commands.h"
#include "printing/label_stocks.h"

namespace varnel::cli {

namespace {

void listStock(std::ostream& to, const SheetStock& s) {
    const std::string layout = std::to_string(s.columns) + " x " + std::to_string(s.rows) + " (" +
                               std::to_string(s.count()) + ")";
    std::ostringstream out;
    out << std::left << std::setw(22) << s.name << ' ' << std::setw(6) << paperName(s.paper) << ' '
        << std::setw(16) << labelSizeText(s) << ' ' << std::setw(12) << layout;
    if (!s.equivalents.empty()) out << " also " << s.equivalents;
    if (s.userDefined) out << " yours: " << figuresText(s);
    std::string line = out.str();
    line.erase(line.find_last_not_of(' ') + 1);
    to << line << '\n';
}

constexpr Option kOptions[] = {
    value("--add", "NAME", "keep a label sheet of your own under NAME"),
    choice("--paper", "letter|a4", "its paper; letter when not given").withPrevious(),
    value("--figures", "\"COLUMNS ROWS WIDTH HEIGHT LEFT TOP PITCH-X PITCH-Y\"",
          "its layout: label size, first label's margins and the distance to the next label")
        .withPrevious(),
};

}  // namespace

constinit const Command kStocksWord{
    "stocks",
    "the label stocks --stock takes: name, paper, label size, layout; --add keeps one of your own "
    "(inches on Letter, millimetres on A4)",
    {{}, kOptions},
    runStocks};

int runStocks(const Args& args, CommandEnv& env) {
    std::string error;
    const auto parsed = Arguments::parse(args, kStocksWord.syntax, error);
    if (!parsed) return usageError(env, "stocks", error);
    if (const auto name = parsed->value("--add")) {
        if (env.settings == nullptr)
            return failure(env, "stocks", "no settings store to keep it in");
        std::string paperText = parsed->value("--paper").value_or("letter");
        std::transform(paperText.begin(), paperText.end(), paperText.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (paperText != "letter" && paperText != "a4")
            return usageError(env, "stocks", "--paper takes letter or a4");
        const PaperSize paper = paperText == "a4" ? PaperSize::A4 : PaperSize::Letter;
        if (findStock(*name) && !findStock(*name)->userDefined)
            return usageError(env, "stocks", "'" + *name + "' is a stock of the catalogue");
        const auto stock =
            stockFromFigures(*name, paper, parsed->value("--figures").value_or(""), error);
        if (!stock) return usageError(env, "stocks", error);
        saveUserStock(*env.settings, *stock);
        listStock(env.out, *stock);
        return Success;
    }
    if (parsed->has("--paper") || parsed->has("--figures"))
        return usageError(env, "stocks", "--paper and --figures go with --add NAME");
    for (const SheetStock& s : stockCatalogue()) listStock(env.out, s);
    if (env.settings != nullptr) {
        for (const SheetStock& s : userStocks(*env.settings)) listStock(env.out, s);
    }
    return Success;
}

}  // namespace varnel::cli
