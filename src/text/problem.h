// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed file or printer operation as a value: the window turns it into its
// box by the classic number, the command line prints the reason.
#include <filesystem>
#include <string>
#include <system_error>

#include "text/run_error.h"

namespace varnel {

struct Problem {
    enum class Kind { File, Printer };
    Kind kind = Kind::File;
    // The file it happened to; empty for the printer itself.
    std::filesystem::path file;
    // The system's own words where it gave any, else the classic description
    // (Windows-1252).
    std::string reason;
    // The run-time error number the window's box shows.
    int number = 0;
    // The errno value when `reason` is the system's words; the box then
    // gives the classic description of `number`, as it always did.
    int systemError = 0;
};

inline Problem fileProblem(const RunError& error, std::filesystem::path file) {
    const int system = error.systemError();
    return {Problem::Kind::File, std::move(file),
            system != 0 ? std::generic_category().message(system) : error.description(),
            error.number(), system};
}

// The error the window's box shows for a problem.
inline RunError boxError(const Problem& problem) {
    return problem.systemError != 0 ? RunError::ofSystem(problem.number, problem.systemError)
                                    : RunError(problem.number, problem.reason);
}

inline Problem printerProblemOf(const RunError& error) {
    return {Problem::Kind::Printer, {}, error.description(), error.number(), 0};
}

}  // namespace varnel
