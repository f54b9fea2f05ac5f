// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/print_words.h"

#include <charconv>
#include <ostream>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "ports/printer.h"
#include "printing/print_flow.h"
#include "printing/sheet_memory.h"
#include "store/output_guard.h"
#include "text/codepage.h"

namespace varnel::cli {

namespace {

std::string destination(const PrintTarget& target) {
    // The printer name when one is given, otherwise the PDF path. This string is the name every
    // message of runPrinting uses.
    return target.printerName.empty() ? target.pdfPath.string() : target.printerName;
}

// A box's lines for a terminal: as many as the window's box shows.
void warnSpoiltPrint(CommandEnv& env, const std::string& file, std::string_view what,
                     const std::vector<std::string>& lines) {
    // Lines are converted from code page 1252 to UTF-8 and at most kWarningLinesShown are shown.
    // With 12 lines and a cap of 5, five are printed and then "... and 7 more".
    if (lines.empty()) return;
    env.err << "varnel: " << file << ": warning: " << what << ":\n";
    for (std::size_t i = 0; i < lines.size() && i < kWarningLinesShown; ++i)
        env.err << "  " << cp1252ToUtf8(lines[i]) << '\n';
    if (lines.size() > kWarningLinesShown)
        env.err << "  ... and " << lines.size() - kWarningLinesShown << " more\n";
}

}  // namespace

namespace {

std::optional<PrintTarget> printTarget(const Arguments& args, std::string& error) {
    const auto pdf = args.value("-o");
    const auto printer = args.value("--printer");
    // Both or neither of -o and --printer is an error. An empty value is also refused, after the
    // target is filled.
    if (pdf.has_value() == printer.has_value()) {
        error = "give either -o OUT.pdf or --printer NAME";
        return std::nullopt;
    }
    PrintTarget target;
    if (pdf) target.pdfPath = *pdf;
    if (printer) target.printerName = *printer;
    if ((pdf && pdf->empty()) || (printer && printer->empty())) {
        error = "the destination is empty";
        return std::nullopt;
    }
    return target;
}

std::optional<std::vector<std::string>> lineValues(const Arguments& args, std::size_t most,
                                                   std::string& error) {
    std::vector<std::string> lines;
    // Each --line is converted to code page 1252 as it is read. The count is checked afterwards,
    // so no lines is one error and too many is another.
    for (const std::string& line : args.values("--line")) lines.push_back(utf8ToCp1252(line));
    if (lines.empty()) {
        error = "give the lines with --line";
        return std::nullopt;
    }
    if (lines.size() > most) {
        error = "at most " + std::to_string(most) + " lines";
        return std::nullopt;
    }
    return lines;
}

}  // namespace

// The order is parse, target, --force, then lines. With mostLines 0, --line values are neither
// read nor checked.
std::optional<PrintingArgs> parsePrintingArgs(const Args& args, const Syntax& syntax,
                                              std::size_t mostLines, std::string& error) {
    auto parsed = Arguments::parse(args, syntax, error);
    if (!parsed) return std::nullopt;
    auto target = printTarget(*parsed, error);
    if (!target) return std::nullopt;
    target->force = parsed->has("--force");
    PrintingArgs out{std::move(*parsed), std::move(*target), {}};
    if (mostLines > 0) {
        auto lines = lineValues(out.args, mostLines, error);
        if (!lines) return std::nullopt;
        out.lines = std::move(*lines);
    }
    return out;
}

std::optional<int> startPosition(const Arguments& args, int last, std::string& error) {
    const auto written = args.value("--start");
    if (!written) return 1;
    int n = 0;
    const char* end = written->data() + written->size();
    const auto [at, ec] = std::from_chars(written->data(), end, n);
    // from_chars must consume the whole value and land in 1..last. With last 30, "3x", "0" and
    // "31" all fail; a missing --start gives 1.
    if (ec != std::errc() || at != end || n < 1 || n > last) {
        error = "--start takes a label position from 1 to " + std::to_string(last);
        return std::nullopt;
    }
    return n;
}

std::optional<int> startPosition(const Arguments& args, const SheetStock& stock, Settings* settings,
                                 std::string& error) {
    // "next" is checked before any number parse. Without settings it means position 1; otherwise
    // it is the first free position recorded for this stock.
    if (args.value("--start") == "next") {
        return settings != nullptr ? nextFreePosition(usedPositions(*settings, stock)) : 1;
    }
    const auto start = startPosition(args, stock.count(), error);
    // The numeric error gains ", or next", e.g. "--start takes a label position from 1 to 30, or
    // next".
    if (!start) error += ", or next";
    return start;
}

std::optional<SheetStock> stockArgument(const Arguments& args, Settings* settings,
                                        const SheetStock& fallback, std::string& error) {
    const auto name = args.value("--stock");
    if (!name) return fallback;
    const std::vector<SheetStock> own =
        settings != nullptr ? userStocks(*settings) : std::vector<SheetStock>{};
    // The user's own stocks, from settings, are searched along with what findStock knows. Without
    // settings none are added.
    if (auto stock = findStock(*name, own)) return stock;
    error = "no label stock is called '" + *name + "'";
    const std::vector<std::string> near = nearStockNames(*name, own);
    // Suggestions are joined so that {A, B, C} reads "; did you mean A, B or C? ('varnel stocks'
    // lists them)". With none, the text ends "; 'varnel stocks' lists them".
    for (std::size_t i = 0; i < near.size(); ++i)
        error += (i == 0 ? "; did you mean " : i + 1 == near.size() ? " or " : ", ") + near[i];
    error += near.empty() ? "; 'varnel stocks' lists them" : "? ('varnel stocks' lists them)";
    return std::nullopt;
}

int runPrinting(CommandEnv& env, const PrintTarget& target, const JobMaker& make,
                const AfterPrinting& after) {
    const std::string file = destination(target);
    if (!target.pdfPath.empty()) {
        // Only a PDF path is checked, before any printer is made, so a refused path never creates
        // a file.
        if (auto reason = contactFileTargetReason(target.pdfPath))
            return failure(env, file, *reason);
    }
    // A missing maker and a maker returning null both fail. The message depends on whether a
    // printer name was asked for.
    std::unique_ptr<Printer> printer = env.makePrinter ? env.makePrinter(target) : nullptr;
    if (!printer) {
        return failure(
            env, file,
            target.printerName.empty() ? "printing is not available" : "no such printer");
    }
    PrintDevice device;
    device.name = printer->deviceName();
    if (env.settings != nullptr) device.calibration = readCalibration(*env.settings, device.name);
    // The area callback captures printer by reference, so it is valid only while this call runs,
    // which covers make(device).
    device.printableArea = [&printer](const Document& document) {
        return printer->printableArea(document);
    };
    const PrintJobResult made = make(device);
    if (const auto* problem = std::get_if<Problem>(&made)) {
        // A problem without its own file name is reported under the destination.
        return failure(env, problem->file.empty() ? file : problem->file.string(),
                       cp1252ToUtf8(problem->reason));
    }
    if (const auto* refusal = std::get_if<PrintRefusal>(&made))
        return failure(env, file, cp1252ToUtf8(refusal->text));
    const PrintJob& job = std::get<PrintJob>(made);
    // Named whether or not the job goes out.
    warnSpoiltPrint(env, file, "some lines do not fit their label and are cut",
                    job.warnings.cutLines);
    warnSpoiltPrint(env, file, "some text falls in the margin the printer cannot print on",
                    job.warnings.outsideArea);
    if (job.warnings.any() && !target.force)
        return failure(env, file, "not printed; --force prints it");
    if (auto problem = submitJob(job, 1, *printer)) {
        // A failed submit aborts the printer before the failure is returned.
        printer->abort();
        return failure(env, file, cp1252ToUtf8(problem->reason));
    }
    // after runs only once the job has been submitted without a problem.
    if (after) after(*printer, job);
    return Success;
}

AfterPrinting rememberSheet(CommandEnv& env, const SheetStock& stock) {
    // env is captured by reference and stock by value, so the returned callable must not outlive
    // env. It records job.start and job.count only when settings exist.
    return [&env, stock](Printer& printer, const PrintJob& job) {
        if (env.settings != nullptr && printsOnSheet(printer))
            rememberPrinted(*env.settings, stock, job.start, job.count);
    };
}

}  // namespace varnel::cli
