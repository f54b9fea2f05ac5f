// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/build_folder_move.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "store/contact_file.h"
#include "store/durable_file.h"
#include "text/run_error.h"

namespace varnel {

namespace fs = std::filesystem;

namespace {

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The user's own files: contact files (the uninstaller's data file aside),
// the margin file and the export window's files.
bool isUserFile(const std::string& name) {
    if (name == "unins000.DAT") return false;
    return endsWith(name, ".DAT") || name == "VRNPARAM.TXT" ||
           (startsWith(name, "VRNC_") && endsWith(name, ".csv")) ||
           (startsWith(name, "VRNT_") && endsWith(name, ".txt")) ||
           (startsWith(name, "VRNV_") && endsWith(name, ".vcf"));
}

bool sameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::string bx(1 << 16, '\0'), by(1 << 16, '\0');
    while (x && y) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount() || bx.compare(0, static_cast<std::size_t>(x.gcount()), by, 0,
                                                   static_cast<std::size_t>(y.gcount())) != 0) {
            return false;
        }
    }
    return x.eof() && y.eof();
}

void copyDurably(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw RunError(RunError::PathFileAccessError);
    FileReplacement out(to);
    std::string buffer(1 << 20, '\0');
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        out.write(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad()) throw RunError(RunError::DeviceIoError);
    out.commit();
}

}  // namespace

bool isBuildFolder(const fs::path& folder) {
    std::error_code ec;
    return !folder.empty() && fs::is_regular_file(folder / "CMakeCache.txt", ec);
}

BuildFolderMove moveBuildFolderFiles(const fs::path& from, const fs::path& to) {
    BuildFolderMove move{from, to, {}, {}, {}};
    std::error_code ec;
    if (from.empty() || to.empty() || fs::equivalent(from, to, ec)) return move;
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        std::error_code typeError;
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError) && isUserFile(name))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const fs::path source = from / name, target = to / name;
        // Held under the lock while it moves, so no open window writes to it meanwhile.
        ContactFile lock;
        try {
            if (endsWith(name, ".DAT") && lock.tryOpen(source, ContactFile::Missing::Refuse) ==
                                              ContactFile::OpenResult::OpenElsewhere) {
                continue;
            }
            if (fs::exists(target, ec)) {
                if (!sameBytes(source, target)) {
                    move.leftBehind.push_back(name);
                    continue;
                }
            } else {
                copyDurably(source, target);
            }
            lock.close();
            fs::remove(source);
            move.moved.push_back(name);
        } catch (const RunError& e) {
            move.failed.push_back(name + ": " + e.description());
        } catch (const fs::filesystem_error& e) {
            move.failed.push_back(name + ": " + e.code().message());
        }
    }
    return move;
}

std::string describeMove(const BuildFolderMove& move) {
    if (move.empty()) return {};
    auto list = [](const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
        return text;
    };
    std::string text;
    if (!move.moved.empty()) {
        text += "Varnel now keeps your files in " + move.to.string() +
                ", where deleting the build folder cannot take them. Moved there from " +
                move.from.string() + ": " + list(move.moved) + ".";
    }
    if (!move.leftBehind.empty()) {
        text += std::string(text.empty() ? "" : "\n") + "Left in " + move.from.string() +
                " because " + move.to.string() +
                " already holds a different file of that name: " + list(move.leftBehind) + ".";
    }
    if (!move.failed.empty()) {
        text += std::string(text.empty() ? "" : "\n") + "Not moved from " + move.from.string() +
                ": " + list(move.failed) + ".";
    }
    return text;
}

}  // namespace varnel
