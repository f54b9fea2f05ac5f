// SPDX-License-Identifier: GPL-3.0-or-later
// Every sheet of the catalogue, filled with long real addresses as typed
// labels, search-result labels and return labels: drawn at 300 dpi, each
// label's ink must stay 0.05 in inside its own label.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "ink.h"
#include "listing/result_labels.h"
#include "printing/composer.h"
#include "printing/label_stocks.h"
#include "printing/print_command.h"
#include "printing/return_address.h"
#include "printing/stock_labels.h"

namespace varnel {
namespace {

using testing::checkLabelInk;
using testing::InkTally;

// Typed lines from everyday to the longest the composer takes, with accents
// above capitals, descenders, and units whose digits must not be cut.
const std::vector<std::array<std::string, 5>> kTyped = {
    {"Christopher J. Montgomery-Ames Jr", "12345 North Martin Luther King Jr Boulevard Apt 1204",
     "Deerfield Office Supply and Stationery Company", "West Saint Paul, MN 55118-2298",
     "ATTN: Accounts Payable Department, Floor 12"},
    {"\xC9lodie \xC5ngstr\xF6m-\xD8ster",
     "\xC7"
     "a Gypsy Quay, Apt J",
     "Montr\xE9"
     "al, QC  H2X 1Y4",
     "\xC0 l'attention de J\xFCrgen", "CANADA"},
    {"Dr Eleanor Featherstonehaugh-Cholmondeley", "Flat 3, Marlborough Mansions",
     "147 Cannon Street Road", "LONDON", "E1 2LX"},
    {"BUILDING C 1000 HARBOR POINT PLAZA", "APARTMENT 1204X", "4820 NORTHWEST DEERFIELD DRIVE",
     "WEST SAINT PAUL MN 55118-2298", ""},
    {"Ann Smith", "12 Main St", "Springfield, IL  62704", "", ""},
};

std::vector<ResultLabel> listed(int count) {
    std::vector<ResultLabel> out;
    for (int i = 0; i < count; ++i) {
        ResultLabel l;
        switch (i % 3) {
            case 0:
                l.name = "Margaret Q Richardson-Whitfield";
                l.company = "Deerfield Office Supply and Stationery Company";
                l.hasCompany = true;
                l.street = "12345 North Martin Luther King Jr Boulevard Apt 1204 ";
                l.city = "West Saint Paul, MN  55118-2298";
                break;
            case 1:
                l.name =
                    "J\xFCrgen M\xFCller-L\xFC"
                    "denscheidt";
                l.street =
                    "Hauptstra\xDF"
                    "e 117, Hinterhaus 3. OG ";
                l.city = "10827 Berlin-Sch\xF6neberg";
                l.more = {"GERMANY"};
                break;
            default:
                l.name = "Ann Smith";
                l.street = "12 Main St ";
                l.city = "Springfield, IL  62704";
                break;
        }
        out.push_back(std::move(l));
    }
    return out;
}

// The size the first label was printed in: bigger labels get bigger letters.
double firstSize(const Document& doc) {
    return doc.placements.empty() ? 0.0 : doc.placements.front().font.size;
}

TEST(StockInk, EveryCatalogueStockKeepsEveryLabelsInkInsideIt) {
    for (const SheetStock& stock : stockCatalogue()) {
        SCOPED_TRACE(stock.name);
        const std::vector<RectPt> labels = physicalStock(stock).labels;
        InkTally tally{stock.name};
        std::string sizes;
        // Typed labels: a full sheet, left and centred, plain and bold italic.
        for (const bool centred : {false, true}) {
            for (std::size_t a = 0; a < kTyped.size(); ++a) {
                ComposerModel s;
                s.stock = stock;
                s.media = Media::Label;
                s.lines = kTyped[a];
                s.alignment = centred ? Alignment::Centred : Alignment::Left;
                s.labelBold = centred;
                s.labelItalic = centred;
                s.run = LabelRun{1, stock.count(), static_cast<std::int16_t>(stock.count())};
                const Document doc = printOne(s, {}, {}, "Print to File (PDF)");
                EXPECT_EQ(doc.paper, stock.paper);
                checkLabelInk(doc, labels, stock.pitchX, stock.pitchY, tally,
                              std::string(centred ? "centred " : "left ") + s.lines[0]);
                if (a == 0) sizes += (centred ? " / " : "") + std::to_string(firstSize(doc));
            }
        }
        // Search-result labels: a sheet and a bit more, from position 2.
        ResultLabelRun run;
        run.start = 2;
        const Document results = resultLabelStockDocument(listed(stock.count() + 2), stock, run);
        // Positions 2 to the sheet's end, then on to the next sheets.
        const int first = std::min(2, stock.count()) - 1;
        EXPECT_EQ(results.pageCount, (first + stock.count() + 1) / stock.count() + 1);
        checkLabelInk(results, labels, stock.pitchX, stock.pitchY, tally, "search results");
        // Return labels: the first three lines of each typed address.
        for (const auto& lines : kTyped) {
            ComposerModel s;
            s.lines = lines;
            s.lines[3].clear();
            s.lines[4].clear();
            const Document doc = returnAddressStockPage(s, stock, {});
            checkLabelInk(doc, labels, stock.pitchX, stock.pitchY, tally, "return " + lines[0]);
        }
        std::cout << "[ ink ] " << stock.name << ": typed labels in " << sizes << " points\n";
        EXPECT_EQ(tally.overflows, 0);
        EXPECT_EQ(tally.labels, stock.count() * (2 * 5 + 5) + stock.count() + 2);
    }
}

}  // namespace
}  // namespace varnel
