// SPDX-License-Identifier: GPL-3.0-or-later
// Appends cut short by a kill: what the mend on opening costs on a 100,000-record
// file, and a soak of real kills (SIGKILL, SIGINT) during back-to-back appends
// that counts the files found torn before the next opening and after it.
//   varnel_bench --benchmark_filter=KilledAppends
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "store/contact_file.h"
#include "store/contact_file_check.h"

namespace {

namespace fs = std::filesystem;

varnel::ContactRecord benchContact(int i) {
    varnel::ContactRecord r;
    r.set(varnel::Field::FirstName, "Bench" + std::to_string(i));
    r.set(varnel::Field::LastName, "Mark");
    r.set(varnel::Field::IncludeCompany, "0");
    r.set(varnel::Field::BdayReminder, "1");
    return r;
}

struct Folder {
    explicit Folder(const char* name) : path(fs::temp_directory_path() / name) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

// Opening a 100,000-record file whose last record was cut after 300 bytes:
// the check of every record, the piece set aside, the file cut back.
void BM_OpenMendsATornAppend100k(benchmark::State& state) {
    Folder folder("varnel-bench-mend");
    const fs::path path = folder.path / "bench.DAT";
    std::string all;
    for (int i = 0; i < 100000; ++i) all.append(benchContact(i).data(), 518);
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(all.data(), static_cast<std::streamsize>(all.size()))
            .write(all.data(), 300);
        state.ResumeTiming();
        varnel::ContactFile file;
        file.open(path);
        benchmark::DoNotOptimize(file.setAside().bytes);
        state.PauseTiming();
        fs::remove(file.setAside().path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMendsATornAppend100k)->Unit(benchmark::kMillisecond);

// One run per iteration: a program appends records until a signal ends it at
// a random moment; the file is then looked at, opened (and so mended) and
// looked at again. Counters: runs torn before the opening, torn after it.
void BM_KilledAppends(benchmark::State& state) {
    const int signal = static_cast<int>(state.range(0));
    Folder folder("varnel-bench-kills");
    const fs::path path = folder.path / "Family.DAT";
    std::mt19937 random(static_cast<unsigned>(signal));
    long tornBefore = 0;
    long tornAfter = 0;
    for (auto _ : state) {
        std::ofstream(path, std::ios::trunc).close();
        const pid_t child = ::fork();
        if (child == 0) {
            varnel::ContactFile file;
            file.open(path);
            for (int k = 0; k < 100000; ++k) file.appendRecord(benchContact(k));
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(200, 30000)(random));
        ::kill(child, signal);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (fs::file_size(path) % varnel::ContactRecord::Size != 0) ++tornBefore;
        varnel::ContactFile file;
        file.open(path);
        const varnel::ContactFileCheck check = varnel::checkContactFile(file);
        if (file.byteLength() % varnel::ContactRecord::Size != 0 || !check.damaged.empty()) {
            ++tornAfter;
        }
        if (!file.setAside().path.empty()) fs::remove(file.setAside().path);
    }
    state.counters["torn_before"] = static_cast<double>(tornBefore);
    state.counters["torn_after"] = static_cast<double>(tornAfter);
}
BENCHMARK(BM_KilledAppends)
    ->Arg(SIGKILL)
    ->Arg(SIGINT)
    ->ArgName("signal")
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
