// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/contact_file_commands.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "app/contact_file_open.h"
#include "app/uninstaller_file.h"
#include "text/codepage.h"
#include "text/run_error.h"
#include "text/strings.h"

namespace varnel {

namespace {
// Open or New of the file chosen; on refusal the previous file opens again.
FileOpenResult openGivenFile(AppState& state, FileCommand command, FileDialogResult chosen,
                             const std::filesystem::path& previous, bool hadFile);

// Hiding or restoring the uninstaller's file; a failure is a problem with that file.
std::optional<Problem> uninstallerStep(void (*step)(const std::filesystem::path&),
                                       const std::filesystem::path& folder) {
    try {
        step(folder);
        return std::nullopt;
    } catch (const RunError& e) {
        return fileProblem(e, folder / "unins000.DAT");
    }
}
}  // namespace

std::string contactFileTitle(const std::string& fileName) {
    return replaceAll(fileName, ".DAT", "");
}

std::string withContactExtension(const std::string& fileName) {
    if (std::filesystem::path(fileName).has_extension()) return fileName;
    return fileName + ".DAT";
}

FileOpenResult openDefaultContactFile(AppState& state) {
    state.contactFile.close();
    if (auto problem = uninstallerStep(hideUninstallerFile, state.programFolder)) {
        return {false, std::move(problem)};
    }
    const std::filesystem::path path = state.programFolder / kDefaultContactFile;
    FileOpenResult opened = openCheckedContactFile(state.contactFile, path, state.dialogs);
    if (opened.problem) return opened;
    if (opened) {
        state.contactPath = path;
        state.contactTitle = contactFileTitle(kDefaultContactFile);
        try {
            state.contactFile.recordCount();
        } catch (const RunError& e) {
            return {false, fileProblem(e, path)};
        }
    }
    if (auto problem = uninstallerStep(restoreUninstallerFile, state.programFolder)) {
        return {false, std::move(problem)};
    }
    return opened;
}

FileOpenResult openChosenContactFile(AppState& state, FileCommand command) {
    const std::filesystem::path previous = state.contactFile.path();
    const bool hadFile = state.contactFile.isOpen();
    state.contactFile.close();
    if (auto problem = uninstallerStep(hideUninstallerFile, state.programFolder)) {
        return {false, std::move(problem)};
    }
    FileDialogRequest request;
    request.title = command == FileCommand::New ? "New" : "Open";
    request.initialFolder = state.programFolder.string();
    request.filterDescription = "Data Files (*.DAT)";
    request.filterPattern = "*.DAT";
    FileDialogResult chosen = state.fileChooser.openFileDialog(request);
    return openGivenFile(state, command, chosen, previous, hadFile);
}

FileOpenResult openNamedContactFile(AppState& state, const std::filesystem::path& file) {
    const std::filesystem::path previous = state.contactFile.path();
    const bool hadFile = state.contactFile.isOpen();
    state.contactFile.close();
    if (auto problem = uninstallerStep(hideUninstallerFile, state.programFolder)) {
        return {false, std::move(problem)};
    }
    return openGivenFile(state, FileCommand::Open, {file.string(), file.filename().string()},
                         previous, hadFile);
}

bool isContactFileName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return extension == ".DAT";
}

namespace {

FileOpenResult openGivenFile(AppState& state, FileCommand command, FileDialogResult chosen,
                             const std::filesystem::path& previous, bool hadFile) {
    if (command == FileCommand::New && !chosen.path.empty()) {
        const std::string named = withContactExtension(chosen.fileTitle);
        chosen.path += named.substr(chosen.fileTitle.size());
        chosen.fileTitle = named;
    }
    FileOpenResult opened;
    if (!chosen.path.empty()) {
        opened = openCheckedContactFile(state.contactFile, chosen.path, state.dialogs);
        if (opened.problem) return opened;
    }
    if (opened) {
        state.contactPath = chosen.path;
        // Captions show Windows-1252; the dialog gives the native name.
        state.contactTitle = utf8ToCp1252(contactFileTitle(chosen.fileTitle));
        try {
            if (command == FileCommand::Open) state.contactFile.recordCount();
        } catch (const RunError& e) {
            return {false, fileProblem(e, chosen.path)};
        }
    } else if (hadFile) {
        // Cancelled, or a file refused: everything stays as it was, the
        // previous file open again.
        try {
            state.contactFile.open(previous);
        } catch (const RunError& e) {
            return {false, fileProblem(e, previous)};
        }
    }
    if (auto problem = uninstallerStep(restoreUninstallerFile, state.programFolder)) {
        return {false, std::move(problem)};
    }
    return opened;
}

}  // namespace

void closeContactFile(AppState& state) {
    state.contactFile.close();
    state.contactPath.clear();
    state.contactTitle.clear();
}

}  // namespace varnel
