// SPDX-License-Identifier: GPL-3.0-or-later
#include "listing/contact_report.h"

#include <algorithm>

#include "printing/print_flow.h"
#include "text/numbers.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

namespace {

// Headings of the e-mail display and the tab stop of each of its seven columns, in the order a
// line's tab-separated pieces come; the seventh piece is the e-mail address.
const ReportColumns kEmailColumns = {{"Name", "City", "ST", "Zip", "Home", "Cell", "Email Address"},
                                     {2, 40, 58, 62, 76, 92, 110}};
// The street display's headings and tab stops. The window also sizes its table from these stops,
// one column's width being the gap to the next stop: Name gets 30 - 2 = 28 characters.
const ReportColumns kStreetColumns = {{"Name", "Street", "City", "ST", "Zip", "Home", "Cell"},
                                      {2, 30, 66, 88, 94, 109, 127}};

FontSpec verdana(double size) { return FontSpec{"Verdana", size, false, false}; }

// Prints one line as a row by walking its tab-separated pieces in turn. Each piece tabs to the
// stop of its own column, so a blank piece still moves the next piece to its proper column. With
// the street columns, "Ann Lee\t  \tBoston" puts Ann Lee at 2, prints nothing at 30 and puts
// Boston at 66.
void reportRow(TextPage& page, const ReportColumns& columns, std::string_view line) {
    std::size_t start = 0;
    for (std::size_t piece = 0;; ++piece) {
        // npos means this is the last piece, which then runs to the end of the line.
        const std::size_t tab = line.find('\t', start);
        const std::string_view text = line.substr(
            start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        // An empty piece ends the row; a piece of blanks still keeps its column.
        if (text.empty()) break;
        // The check comes before anything of the piece is printed. Inside printContactReport the
        // error reaches its catch and ends as a printer problem.
        if (piece >= columns.columns.size()) throw RunError(RunError::SubscriptOutOfRange);
        page.tab(columns.columns[piece]);
        const std::string_view trimmed = trimSpaces(text);
        if (!trimmed.empty()) page.text(trimmed);
        // The last piece has been printed, so the row is done.
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    // Every line ends its row, even one whose first piece is empty and prints nothing.
    page.newLine();
}

}  // namespace

const ReportColumns& reportColumns(ListDisplay display) {
    // Any display other than Email gets the street columns.
    return display == ListDisplay::Email ? kEmailColumns : kStreetColumns;
}

int reportPageEstimate(std::size_t lines) {
    // Each page is taken as 54 lines, plus one. For 100 lines, 1.85 + 1 = 2.85 rounds to 3. For 27
    // lines, 1.5 rounds to 2, and for 81 lines, 2.5 also rounds to 2, since halves go to the even
    // number.
    return static_cast<int>(roundHalfEven(static_cast<double>(lines) / 54.0 + 1.0));
}

namespace {

// The report of `count` lines, line i written by lineAt(i, scratch).
template <typename LineAt>
Document reportOf(std::size_t count, const LineAt& lineAt, ListDisplay display,
                  const std::string& fileTitle) {
    const ReportColumns& columns = reportColumns(display);
    TextPage page(verdana(10));
    page.setOrientation(Orientation::Landscape);
    // No page breaks of its own: rows that pass the bottom go on the next page.
    page.setFlowToNextPage(true);
    // A blank line above the title, which is printed at size 18; the font goes back to 10 for the
    // rest of the page.
    page.newLine();
    page.setSize(18);
    page.printLine({Tab(32), "Varnel"});
    page.setSize(10);
    page.newLine();
    page.printLine({Tab(60), "File: " + fileTitle});
    page.newLine();
    // The heading row puts each heading at the stop its pieces use below.
    for (std::size_t i = 0; i < columns.columns.size(); ++i) {
        page.tab(columns.columns[i]);
        page.text(columns.headings[i]);
    }
    page.newLine();
    // One buffer is shared by every row. A lambda may write the line into it and return a view
    // that reportRow uses up before the next line is asked for.
    std::string scratch;
    for (std::size_t i = 0; i < count; ++i) reportRow(page, columns, lineAt(i, scratch));
    page.newLine();
    page.newPage();
    return page.finish();
}

}  // namespace

Document reportDocument(const std::vector<std::string>& lines, ListDisplay display,
                        const std::string& fileTitle) {
    // The lines already exist as strings, so the scratch buffer goes unused and each view points
    // into `lines`.
    return reportOf(
        lines.size(), [&](std::size_t i, std::string&) -> std::string_view { return lines[i]; },
        display, fileTitle);
}

Document listReportDocument(const ContactList& list, ListDisplay display,
                            const std::string& fileTitle) {
    return reportOf(
        list.size(),
        [&](std::size_t i, std::string& scratch) -> std::string_view {
            // The buffer must be emptied first because appendLine adds to it. The view returned
            // stays valid only until the next row is written.
            scratch.clear();
            list.appendLine(scratch, i);
            return scratch;
        },
        display, fileTitle);
}

Document reportSelectionDocument(const std::vector<std::string>& texts) {
    // Unlike the report, this printout has no title, file name, headings or columns. An empty text
    // still gives an empty row.
    TextPage page(verdana(10));
    page.setOrientation(Orientation::Landscape);
    page.setFlowToNextPage(true);
    page.newLine();
    for (const std::string& text : texts) {
        if (!text.empty()) page.text(text);
        page.newLine();
    }
    page.newPage();
    return page.finish();
}

PrintOutcome printContactReport(const ReportRequest& request, Dialogs& dialogs, Settings& settings,
                                Printer& printer) {
    try {
        // A copy of the positions is sorted, with duplicates and positions past the list's end
        // dropped. That way the selection prints in list order, once per line, and line(p) stays
        // in range.
        std::vector<std::size_t> selected = request.selectedLines;
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        std::erase_if(selected, [&](std::size_t p) { return p >= request.list.size(); });

        // The report is built only when it is needed: once for a preview, and again when the whole
        // report is printed.
        const auto report = [&] {
            Document doc = listReportDocument(request.list, request.display, request.fileTitle);
            doc.title = documentTitle("Contact report", request.fileTitle);
            return doc;
        };
        // A preview the user does not accept ends the print. An accepted preview goes on to the
        // print dialog.
        if (request.mode == PrintMode::Preview && !previewAccepted(report(), settings, printer))
            return PrintOutcome::Cancelled;

        // The page range comes from the whole list, not from the selection.
        const int pages = reportPageEstimate(request.list.size());
        PrintDialogOptions options;
        options.minPage = 1;
        options.maxPage = pages;
        options.fromPage = 1;
        options.toPage = pages;
        // The Selection choice is offered when heading text or list rows are chosen, and
        // print-to-file is then turned off.
        const bool anySelection = !request.headerSelectedText.empty() || !selected.empty();
        options.selectionOffered = anySelection;
        options.printToFileDisabled = anySelection;
        const PrintDialogResult chosen = printer.showPrintDialog(options);
        if (chosen.cancelled) return PrintOutcome::Cancelled;

        if (chosen.selection) {
            std::vector<std::string> texts;
            // When the heading box has the focus, only its selected text prints. Otherwise the
            // chosen rows print in list order.
            if (request.focusOnTextBox) {
                texts.push_back(request.headerSelectedText);
            } else {
                for (std::size_t p : selected) texts.push_back(request.list.line(p));
            }
            Document doc = reportSelectionDocument(texts);
            doc.title = documentTitle("Contact report", request.fileTitle);
            // The selection document goes out once; the dialog's copy count is not applied to it.
            submitCalibrated(std::move(doc), settings, printer);
            return PrintOutcome::Printed;
        }

        const Document doc = report();
        // The full report is built once and submitted once for each copy chosen in the dialog.
        for (int copy = 0; copy < copiesOf(chosen); ++copy)
            submitCalibrated(doc, settings, printer);
        return PrintOutcome::Printed;
    } catch (const RunError&) {
        return printerProblem(dialogs, printer);
    }
}

}  // namespace varnel
