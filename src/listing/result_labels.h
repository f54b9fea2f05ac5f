// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Print labels": one label per list line on 30-up sheets, three labels side
// by side in bands that flow down the page.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "listing/contact_list.h"
#include "ports/dialogs.h"
#include "ports/printer.h"
#include "ports/settings.h"
#include "printing/label_stocks.h"
#include "printing/margin_file.h"
#include "printing/print_flow.h"
#include "printing/print_outcome.h"
#include "printing/text_page.h"
#include "store/contact_file.h"
#include "text/problem.h"

namespace varnel {

struct ResultLabel {
    std::string name;     // NameLine
    std::string company;  // CompanyLine, printed only when hasCompany
    std::string street;   // StreetLine
    std::string city;     // CityLine: the first line of the place
    bool hasCompany = false;
    std::vector<std::string> more;  // the place's further lines in its country's order
};

// A company is printed when the flag is "1"; any other flag (also one that
// is neither "0" nor "1") prints none.
// The place follows the contact's country's format, mailed from `homeCountry`;
// a domestic US contact keeps "City, ST  ZIP".
ResultLabel resultLabelOf(const ContactRecord& record, std::string_view homeCountry = "US");
ResultLabel resultLabelOf(const ListRow& row, std::string_view homeCountry = "US");

struct ResultLabelColumns {
    int first = 2;
    int second = 46;
    int third = 89;
};

// x = 2 plus BulkLeft on every printer; the second and third columns move
// left by 5 and 11 in bold.
ResultLabelColumns resultLabelColumns(const std::string& deviceName, std::int16_t bulkLeft,
                                      bool bold);

struct ResultLabelRun {
    ResultLabelColumns columns;
    // The sheet position (1 to 30) of the first label: those before it are
    // already used and stay blank.
    int start = 1;
    std::int16_t bulkTop = 0;
    bool bold = false;
    bool italic = false;
};

// Lays the labels out on `page` (portrait, Verdana 9), from its current
// position, starting a new page after every 30th label.
void layoutResultLabels(TextPage& page, const std::vector<ResultLabel>& labels,
                        const ResultLabelRun& run);
Document resultLabelDocument(const std::vector<ResultLabel>& labels, const ResultLabelRun& run);

struct ResultLabelRequest {
    const ContactList& list;
    const ContactFile& contacts;
    std::filesystem::path programFolder;  // where the margin file lives
    bool bold = false;                    // the main window's "Bold"
    bool italic = false;                  // the main window's "Italic"
    PrintMode mode = PrintMode::Print;
    std::string fileTitle;           // the open contact file, for the document's title
    std::string homeCountry = "US";  // ISO code of the country mail is sent from
    bool mailReady = false;          // capitals, no punctuation, USPS abbreviations
    int start = 1;                   // the first label's position on a part-used sheet
    SheetStock stock = defaultLabelStock();
    // The window asks for the start before printing, offering this entry and
    // keeping the answer in it; null: `start` as given.
    std::string* askedPosition = nullptr;
};

// The labels on any other sheet than the 30-up one: name, company, street and
// place lines, each label on its own label from position `start` on.
Document resultLabelStockDocument(const std::vector<ResultLabel>& labels, const SheetStock& stock,
                                  const ResultLabelRun& run, const MarginShifts& shifts = {});

// The label of every list row with a contact behind it, in list order, made
// from the row's fields; the file is not read again, only its length asked:
// a row whose record the file no longer has is left out.
std::vector<ResultLabel> listedLabels(const ContactList& list, const ContactFile& contacts,
                                      std::string_view homeCountry = "US");

// The labels of the request's listed contacts as they print (mail-ready when
// it asks), or the contact file's problem.
[[nodiscard]] std::optional<Problem> readResultLabels(const ResultLabelRequest& request,
                                                      std::vector<ResultLabel>& labels);

// The labels on the request's stock from position `start`, with `shifts`,
// on `device`; an empty list is refused with the window's box.
[[nodiscard]] PrintJobResult resultLabelsJob(const std::vector<ResultLabel>& labels,
                                             const ResultLabelRequest& request, int start,
                                             const MarginShifts& shifts, const PrintDevice& device);

// The whole command: shifts, the empty-list box, the print dialog, one
// document per copy. Lines with no contact behind them (pasted lines, or a
// record the file no longer has) are skipped. Lines cut to fit their label
// are named before anything prints.
PrintOutcome printSearchResultLabels(const ResultLabelRequest& request, Dialogs& dialogs,
                                     Settings& settings, Printer& printer);

}  // namespace varnel
