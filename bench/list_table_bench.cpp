// SPDX-License-Identifier: GPL-3.0-or-later
// What `varnel list` writes for a contact file of 1,000,000 contacts, in file
// order and sorted: the process's peak resident memory is reported as
// "peak_MB". Run each alone (--benchmark_filter=ListTableOfAMillion/0) so
// that no other benchmark's peak is counted.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <ostream>
#include <streambuf>

#include "listing/contact_table.h"
#include "store/contact_file.h"
#include "varied_contacts.h"

namespace {

// Counts what is written and keeps none of it, as a pipe to another program.
class CountingBuffer : public std::streambuf {
public:
    std::streamsize written = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        written += n;
        return n;
    }
    int_type overflow(int_type c) override {
        ++written;
        return c;
    }
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ListTableOfAMillion(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "varnel-bench-list-table";
    std::filesystem::create_directories(folder);
    varnel::ContactFile file;
    file.open(varnel::bench::makeVariedFile(folder, 1'000'000));
    varnel::ListQuery query;
    query.nameOrder = varnel::NameOrder::LastNameFirst;
    CountingBuffer counted;
    for (auto _ : state) {
        std::ostream out(&counted);
        varnel::writeContactTable(file, query, state.range(0) != 0, out);
    }
    file.close();
    std::filesystem::remove_all(folder);
    state.counters["MB_out"] = static_cast<double>(counted.written) / 1e6;
    state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_ListTableOfAMillion)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
