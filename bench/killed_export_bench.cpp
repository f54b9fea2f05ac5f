// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of exports killed at a random moment: the temporary files they leave
// in the program folder, counted before and after the next write there.
//   varnel_bench --benchmark_filter=KilledExports
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "exchange/contact_export.h"

namespace {

namespace fs = std::filesystem;

long leftovers(const fs::path& folder) {
    long n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".new-") != std::string::npos) ++n;
    }
    return n;
}

// Counters: runs after which a temporary file was left (before) and the
// temporary files still there after the next export into the folder (after).
void BM_KilledExports(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "varnel-bench-killed-exports";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string text(40u << 20, 'x');  // a 40 MB export
    std::mt19937 random(7);
    long leftBefore = 0;
    long leftAfter = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            (void)varnel::writeExportFile(folder / "VRNC_Family.csv", text);
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (leftovers(folder) > 0) ++leftBefore;
        if (varnel::writeExportFile(folder / "VRNT_Family.txt", "a small text export\r\n")) break;
        leftAfter += leftovers(folder);
    }
    state.counters["left_before"] = static_cast<double>(leftBefore);
    state.counters["left_after"] = static_cast<double>(leftAfter);
    fs::remove_all(folder);
}
BENCHMARK(BM_KilledExports)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
