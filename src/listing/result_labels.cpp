// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/result_labels.h"

#include <algorithm>
#include <array>
#include <utility>
#include <variant>

#include "contacts/address_lines.h"
#include "places/address_formats.h"
#include "places/country_names.h"
#include "places/mail_ready.h"
#include "printing/font_metrics.h"
#include "printing/label_position.h"
#include "printing/label_stock.h"
#include "printing/margin_file.h"
#include "printing/page_geometry.h"
#include "printing/print_flow.h"
#include "printing/sheet_memory.h"
#include "printing/stock_labels.h"
#include "printing/text_fit.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

namespace {

constexpr int kLabelsPerSheet = 30;

int topMarginLines(std::int16_t bulkTop) { return bulkTop >= -2 && bulkTop <= 2 ? bulkTop + 4 : 4; }

void topMargin(TextPage& page, std::int16_t bulkTop) {
    for (int i = 0; i < topMarginLines(bulkTop); ++i) page.newLine();
}

// The first column on a printer outside the HP family, with no shift.
constexpr int kPlainFirstColumn = 2;

// Where a band's labels stand: the position on the sheet of its first label.
struct Band {
    std::array<const ResultLabel*, 3> labels{};
    int firstPosition = 1;  // 1, 4, ..., 28
};

// A label's text keeps inside its own label and ends before the next
// label's column, so the next Tab never has to wrap to another row.
struct Room {
    double left = 0.0;
    double right = 0.0;
};

Room labelRoom(const FontSpec& font, const std::array<int, 3>& columns, std::size_t i,
               int position) {
    // The first column's move from 2 (the HP family's and BulkLeft) is where
    // this printer puts the labels.
    const RectPt label = labelRect(kAvery5160, position)
                             .moved((columns[0] - kPlainFirstColumn) * columnWidth(font), 0);
    double right = label.right() - kLabelInset - kPrintableOffsetX;
    if (i + 1 < columns.size()) {
        const double nextTab = (std::max(columns[i + 1], 1) - 1) * columnWidth(font);
        right = std::min(right, nextTab);
    }
    return {label.x + kLabelInset - kPrintableOffsetX, right};
}

void fenceIntoLabel(TextPage& page, const std::array<int, 3>& columns, std::size_t i,
                    int position) {
    const Room room = labelRoom(page.font(), columns, i, position);
    page.setRoom(room.left, room.right, position);
}

// A line too long for its label even condensed goes on at a word on the
// label's next free row, up to `capacity` rows.
void wrapLabel(const TextPage& page, const ResultLabelColumns& c, std::size_t i, int position,
               std::vector<std::string>& lines, std::size_t capacity) {
    const std::array<int, 3> columns = {c.first, c.second, c.third};
    const Room room = labelRoom(page.font(), columns, i, position);
    const double start =
        std::max(room.left, (std::max(columns[i], 1) - 1) * columnWidth(page.font()));
    wrapIntoFreeLines(page.font(), lines, capacity, room.right - start);
}

// One printed row of a band: Tab(column); text for each label in it.
void bandRow(TextPage& page, const ResultLabelColumns& c, const std::array<std::string, 3>& texts,
             int labels, int firstPosition) {
    const std::array<int, 3> columns = {c.first, c.second, c.third};
    for (std::size_t i = 0; i < static_cast<std::size_t>(labels); ++i) {
        page.tab(columns[i]);
        fenceIntoLabel(page, columns, i, firstPosition + static_cast<int>(i));
        if (!texts[i].empty()) page.text(texts[i]);
    }
    page.clearRoom();
    page.newLine();
}

// The label's lines in band order; `companyFirst` puts the company line
// above the name (partial bands), otherwise the name is left out (full bands
// print it on their own first row).
std::vector<std::string> linesOf(const ResultLabel& label, bool partial) {
    std::vector<std::string> lines;
    if (partial) {
        if (label.hasCompany) lines.push_back(label.company);
        lines.push_back(label.name);
    } else if (label.hasCompany) {
        lines.push_back(label.company);
    }
    lines.push_back(label.street);
    lines.push_back(label.city);
    lines.insert(lines.end(), label.more.begin(), label.more.end());
    return lines;
}

void rowsOfLines(TextPage& page, const ResultLabelColumns& columns,
                 const std::array<std::vector<std::string>, 3>& lines, int labels, std::size_t rows,
                 int firstPosition, std::size_t from = 0) {
    for (std::size_t k = from; k < rows; ++k) {
        std::array<std::string, 3> texts;
        for (std::size_t j = 0; j < static_cast<std::size_t>(labels); ++j) {
            if (k < lines[j].size()) texts[j] = lines[j][k];
        }
        bandRow(page, columns, texts, labels, firstPosition);
    }
}

void fullBand(TextPage& page, const ResultLabelColumns& columns, const Band& b) {
    const auto& band = b.labels;
    page.setSize(9);
    bandRow(page, columns, {band[0]->name, band[1]->name, band[2]->name}, 3, b.firstPosition);
    std::array<std::vector<std::string>, 3> rest;
    bool anyCompany = false;
    std::size_t more = 0;
    for (std::size_t j = 0; j < 3; ++j) {
        rest[j] = linesOf(*band[j], false);
        // Four rows in all is what the lowest labels hold below a band's top.
        wrapLabel(page, columns, j, b.firstPosition + static_cast<int>(j), rest[j], 3);
        anyCompany = anyCompany || band[j]->hasCompany;
        more = std::max(more, band[j]->more.size());
    }
    const std::size_t baseRows = anyCompany ? 3 : 2;
    // A wrapped line takes a row of the blank lines below, as a longer place does.
    for (const auto& lines : rest) {
        if (lines.size() > baseRows) more = std::max(more, lines.size() - baseRows);
    }
    // A place of more lines (mail abroad) takes the room of the blank lines
    // below; the band keeps its height, so the next band stays on its labels.
    // With a company the tallest band is one row more than a sheet's last
    // label holds at 9 points: the place's further rows are set in 8.
    const double size = anyCompany ? 8 : 9;
    rowsOfLines(page, columns, rest, 3, baseRows, b.firstPosition);
    page.setSize(size);
    rowsOfLines(page, columns, rest, 3, baseRows + more, b.firstPosition, baseRows);
    if (more == 0 && anyCompany) {
        page.setSize(8);
        for (int i = 0; i < 3; ++i) page.newLine();
    } else if (more == 0) {
        page.setSize(11);
        page.newLine();
        page.setSize(7);
        for (int i = 0; i < 3; ++i) page.newLine();
    } else {
        // The blank lines' points: 3 x 8 with a company, 11 + 3 x 7 without.
        const double blank = (anyCompany ? 24.0 : 32.0) - size * static_cast<double>(more);
        if (blank > 0) {
            page.setSize(blank);
            page.newLine();
        }
    }
    page.setSize(9);
}

void partialBand(TextPage& page, const ResultLabelColumns& columns, const Band& b, int labels) {
    page.setSize(9);
    std::array<std::vector<std::string>, 3> lines;
    std::size_t rows = 0;
    bool anyCompany = false;
    for (std::size_t j = 0; j < static_cast<std::size_t>(labels); ++j) {
        lines[j] = linesOf(*b.labels[j], true);
        wrapLabel(page, columns, j, b.firstPosition + static_cast<int>(j), lines[j], 4);
        rows = std::max(rows, lines[j].size());
        anyCompany = anyCompany || b.labels[j]->hasCompany;
    }
    // As in a full band: past a company label's four rows, 8 points.
    const std::size_t base = std::min<std::size_t>(rows, anyCompany ? 4 : 3);
    rowsOfLines(page, columns, lines, labels, base, b.firstPosition);
    if (rows > base) {
        page.setSize(anyCompany ? 8 : 9);
        rowsOfLines(page, columns, lines, labels, rows, b.firstPosition, base);
        page.setSize(9);
    }
}

}  // namespace

namespace {

std::string fieldText(const ListRow& row, Field field) { return std::string(row.trimmed(field)); }

}  // namespace

ResultLabel resultLabelOf(const ListRow& row, std::string_view homeCountry) {
    ResultLabel label;
    label.name = nameLine(fieldText(row, Field::FirstName), fieldText(row, Field::MI),
                          fieldText(row, Field::LastName), MissingInitial::OneBlank);
    label.company = fieldText(row, Field::Company);
    label.street = fieldText(row, Field::Street1) + " " + fieldText(row, Field::Street2);
    label.hasCompany = !label.company.empty() && fieldText(row, Field::IncludeCompany) == "1";
    const std::string country = fieldText(row, Field::Country);
    if (homeCountry == "US" && isDomestic(country, homeCountry)) {
        label.city = cityLine(fieldText(row, Field::City), fieldText(row, Field::State),
                              fieldText(row, Field::Zip));
    } else {
        std::vector<std::string> place =
            placeLines({fieldText(row, Field::City), fieldText(row, Field::State),
                        fieldText(row, Field::Zip), country},
                       homeCountry);
        if (!place.empty()) {
            label.city = std::move(place.front());
            label.more.assign(std::make_move_iterator(place.begin() + 1),
                              std::make_move_iterator(place.end()));
        }
        // A label holds six rows: the lines before the country's share one
        // row, two blanks apart, when there is no room for each.
        const std::size_t room = label.hasCompany ? 1 : 2;
        while (label.more.size() > room) {
            label.city += "  " + label.more.front();
            label.more.erase(label.more.begin());
        }
    }
    return label;
}

ResultLabel resultLabelOf(const ContactRecord& record, std::string_view homeCountry) {
    return resultLabelOf(ListRow(record, 0), homeCountry);
}

ResultLabelColumns resultLabelColumns(const std::string& /*deviceName*/, std::int16_t bulkLeft,
                                      bool bold) {
    // Placed by the paper's corner, the HP family's labels need no columns
    // of their own: those made up for where their drivers start to print.
    const int x = kPlainFirstColumn + bulkLeft;
    const int d2 = bold ? -5 : 0;
    const int d3 = bold ? -11 : 0;
    return {x, x + 44 + d2, x + 87 + d3};
}

void layoutResultLabels(TextPage& page, const std::vector<ResultLabel>& labels,
                        const ResultLabelRun& run) {
    topMargin(page, run.bulkTop);
    page.setFont(FontSpec{"Verdana", 9, run.bold, run.italic});
    Band band;
    int slot = 0;
    // The used positions of a part-used sheet take blank labels.
    const ResultLabel blank;
    const std::size_t used =
        static_cast<std::size_t>(std::clamp(run.start, 1, kLabelsPerSheet) - 1);
    const std::size_t total = labels.empty() ? 0 : used + labels.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (slot == 0) band.firstPosition = static_cast<int>(i % kLabelsPerSheet) + 1;
        band.labels[static_cast<std::size_t>(slot++)] = i < used ? &blank : &labels[i - used];
        if (slot == 3) {
            fullBand(page, run.columns, band);
            slot = 0;
        }
        if (i + 1 == total && slot != 0) partialBand(page, run.columns, band, slot);
        if ((i + 1) % kLabelsPerSheet == 0) {
            page.newPage();
            topMargin(page, run.bulkTop);
        }
    }
}

Document resultLabelDocument(const std::vector<ResultLabel>& labels, const ResultLabelRun& run) {
    TextPage page(FontSpec{"Verdana", 9, false, false});
    page.setOrientation(Orientation::Portrait);
    layoutResultLabels(page, labels, run);
    Document doc = page.finish();
    doc.stock = sheetStock(kAvery5160);
    return doc;
}

Document resultLabelStockDocument(const std::vector<ResultLabel>& labels, const SheetStock& stock,
                                  const ResultLabelRun& run, const MarginShifts& shifts) {
    std::vector<std::vector<std::string>> lines;
    lines.reserve(labels.size());
    for (const ResultLabel& l : labels) {
        std::vector<std::string> one = {l.name};
        if (l.hasCompany) one.push_back(l.company);
        one.push_back(l.street);
        one.push_back(l.city);
        one.insert(one.end(), l.more.begin(), l.more.end());
        lines.push_back(std::move(one));
    }
    StockLabelStyle style;
    style.bold = run.bold;
    style.italic = run.italic;
    // Name, company, street and up to three place lines.
    style.capacity = 6;
    return stockLabelsDocument(stock, lines, run.start, style, shifts);
}

std::vector<ResultLabel> listedLabels(const ContactList& list, const ContactFile& contacts,
                                      std::string_view homeCountry) {
    const std::int32_t count = contacts.recordCount();
    std::vector<ResultLabel> labels;
    labels.reserve(list.size());
    for (const ListRow& row : list.rows()) {
        if (!row.isPasted() && row.record() >= 1 && row.record() <= count)
            labels.push_back(resultLabelOf(row, homeCountry));
    }
    return labels;
}

namespace {

PrintRefusal emptyListRefusal() {
    return PrintRefusal{"No contacts found", "Empty list, no labels to print."};
}

}  // namespace

std::optional<Problem> readResultLabels(const ResultLabelRequest& request,
                                        std::vector<ResultLabel>& labels) {
    try {
        labels = listedLabels(request.list, request.contacts, request.homeCountry);
    } catch (const RunError& e) {
        return fileProblem(e, request.contacts.path());
    }
    if (request.mailReady) {
        for (ResultLabel& l : labels) {
            for (std::string* line : {&l.name, &l.company, &l.street, &l.city}) {
                *line = mailReadyLine(*line);
            }
            for (std::string& line : l.more) line = mailReadyLine(line);
        }
    }
    return std::nullopt;
}

PrintJobResult resultLabelsJob(const std::vector<ResultLabel>& labels,
                               const ResultLabelRequest& request, int start,
                               const MarginShifts& shifts, const PrintDevice& device) {
    if (labels.empty()) return emptyListRefusal();
    ResultLabelRun run;
    run.columns = resultLabelColumns(device.name, shifts.left, request.bold);
    run.bulkTop = shifts.top;
    run.bold = request.bold;
    run.italic = request.italic;
    run.start = start;
    Document doc = request.stock.name == defaultLabelStock().name
                       ? resultLabelDocument(labels, run)
                       : resultLabelStockDocument(labels, request.stock, run, shifts);
    doc.title = documentTitle("Search-result labels", request.fileTitle);
    PrintJob job = printJob(std::move(doc), device);
    job.start = start;
    job.count = static_cast<int>(labels.size());
    return job;
}

PrintOutcome printSearchResultLabels(const ResultLabelRequest& request, Dialogs& dialogs,
                                     Settings& settings, Printer& printer) {
    MarginShifts shifts;
    std::vector<ResultLabel> labels;
    if (readMarginShifts(request.programFolder, MarginKind::SearchResult, shifts) ||
        readResultLabels(request, labels)) {
        return printerProblem(dialogs, printer);
    }
    if (labels.empty()) {
        showRefusal(dialogs, emptyListRefusal());
        return PrintOutcome::Refused;
    }
    int start = request.start;
    if (request.askedPosition != nullptr)
        start = runPositionPrompt(dialogs, settings, request.stock, *request.askedPosition).start;
    // The labels are never empty here: the job is always made.
    const auto job = [&] {
        return std::get<PrintJob>(
            resultLabelsJob(labels, request, start, shifts, printDeviceOf(printer, settings)));
    };
    if (request.mode == PrintMode::Preview && !printer.preview(job().document))
        return PrintOutcome::Cancelled;

    PrintDialogOptions options;
    options.printToFileDisabled = true;
    const PrintDialogResult chosen = printer.showPrintDialog(options);
    if (chosen.cancelled) return PrintOutcome::Cancelled;

    // Every copy is the same document on the printer chosen in the dialog.
    const PrintJob printed = job();
    if (!warningsAccepted(printed.warnings, dialogs)) return PrintOutcome::Cancelled;
    if (submitJob(printed, copiesOf(chosen), printer)) return printerProblem(dialogs, printer);
    if (printsOnSheet(printer)) {
        rememberPrinted(settings, request.stock, printed.start, printed.count);
        // The earlier choice is now where the sheet goes on.
        if (request.askedPosition != nullptr) {
            *request.askedPosition =
                std::to_string(nextFreePosition(usedPositions(settings, request.stock)));
        }
    }
    return PrintOutcome::Printed;
}

}  // namespace varnel
