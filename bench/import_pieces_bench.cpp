// SPDX-License-Identifier: GPL-3.0-or-later
// The import read a piece at a time: 200,000 CSV lines (20 MB) and 100,000
// vCards into a new contact file, for real and as a dry run, and the reading
// alone with pieces of different sizes. The peak memory of a whole process
// (a 200 MB file under 100 MB) is measured with /usr/bin/time -v; see
// compare_abook.sh for the whole-process timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "exchange/contact_import.h"
#include "exchange/csv_reader.h"
#include "exchange/import_text.h"

namespace {

namespace fs = std::filesystem;

fs::path folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "varnel-bench-pieces";
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Every contact new: numbered names and e-mails.
const fs::path& csvSource() {
    static const fs::path path = [] {
        std::string csv = "First Name,Last Name,Email,Street,City,State,Zip,Country,Phone\r\n";
        for (int i = 0; i < 200000; ++i) {
            const std::string n = std::to_string(i);
            csv += "Ann" + n + ",Lee" + n + ",ann" + n + "@mail.net," + std::to_string(i % 900) +
                   " Oak St,Austin,TX,78701,USA,512-555-1234\r\n";
        }
        const fs::path p = folder() / "lines.csv";
        write(p, csv);
        return p;
    }();
    return path;
}

const fs::path& vcardSource() {
    static const fs::path path = [] {
        std::string text;
        for (int i = 0; i < 100000; ++i) {
            const std::string n = std::to_string(i);
            text +=
                "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee" + n + ";Ann;;;\r\nFN:Ann Lee" + n +
                "\r\nEMAIL;TYPE=INTERNET:ann" + n +
                "@mail.net\r\nTEL;TYPE=CELL:512-555-1234\r\nADR;TYPE=HOME:;;12 Oak "
                "St;Austin;TX;78701;USA\r\nNOTE:Met at the fair\\nLikes \r\n tea\r\nEND:VCARD\r\n";
        }
        const fs::path p = folder() / "cards.vcf";
        write(p, text);
        return p;
    }();
    return path;
}

void importInto(benchmark::State& state, const fs::path& source) {
    const bool dryRun = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path contacts = folder() / "c.DAT";
        fs::remove(contacts);
        varnel::ContactFile file;
        file.open(contacts);
        state.ResumeTiming();
        const varnel::ImportReport report = std::get<varnel::ImportReport>(varnel::importContacts(
            file, source, true, dryRun, "US",
            varnel::ImportLines{[](const std::string&) {}, [](const std::string&) {}}));
        state.counters["imported"] = report.imported;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(source)));
}

void BM_Import200kCsvLinesInPieces(benchmark::State& state) { importInto(state, csvSource()); }
BENCHMARK(BM_Import200kCsvLinesInPieces)
    ->ArgName("dryRun")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_Import100kVCardsInPieces(benchmark::State& state) { importInto(state, vcardSource()); }
BENCHMARK(BM_Import100kVCardsInPieces)
    ->ArgName("dryRun")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Decoding and splitting into records alone, by the size of a piece.
void BM_ReadCsvInPieces(benchmark::State& state) {
    const auto piece = static_cast<std::size_t>(state.range(0));
    std::size_t records = 0;
    for (auto _ : state) {
        varnel::ImportTextReader text(csvSource(), piece);
        varnel::CsvReader reader([&text](std::string& out) { return text.read(out); }, ',');
        varnel::CsvRecord record;
        records = 0;
        while (reader.next(record)) ++records;
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(fs::file_size(csvSource())));
}
BENCHMARK(BM_ReadCsvInPieces)
    ->ArgName("pieceBytes")
    ->Arg(4096)
    ->Arg(64 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
