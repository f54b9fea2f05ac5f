// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "store/file_io.h"
#include "text/run_error.h"

namespace varnel {

namespace {

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The folder's entry of the rename is made durable too. Its failure is not
// reported: the new contents are already in place, and an error now would
// tell the user the change did not happen.
void syncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    (void)fileio::fsync(dir);
    ::close(dir);
}

}  // namespace

std::filesystem::path followLinks(const std::filesystem::path& path) {
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
        const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

namespace {

constexpr std::string_view kTempMark = ".new-";
constexpr std::size_t kTempUnique = 6;  // the XXXXXX of mkostemp

std::string tempPattern(const std::filesystem::path& target) {
    return target.filename().string() + std::string(kTempMark) + std::string(kTempUnique, 'X');
}

}  // namespace

namespace {

bool isTempName(const std::string& name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos || mark == 0) return false;
    if (name.size() != mark + kTempMark.size() + kTempUnique) return false;
    for (std::size_t i = mark + kTempMark.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            return false;
        }
    }
    return true;
}

// Removes `path` unless a replacement still writes it: each holds a lock on
// its temporary file, which the system drops when the writer ends.
void removeIfAbandoned(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

}  // namespace

void removeLeftoverReplacements(const std::filesystem::path& target) {
    const std::filesystem::path real = followLinks(target);
    std::filesystem::path folder = real.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (isTempName(entry.path().filename().string())) removeIfAbandoned(entry.path());
    }
}

FileReplacement::FileReplacement(const std::filesystem::path& target)
    : target_(followLinks(target)) {
    std::filesystem::path folder = target_.parent_path();
    if (folder.empty()) folder = ".";
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) throw fileio::errorFromErrno(errno);
    if (exists) {
        // The mode bits are asked as well: they say read-only even to root.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
            ::access(target_.c_str(), W_OK) != 0) {
            throw RunError(RunError::PathFileAccessError);
        }
    } else {
        struct stat fs {};
        if (::stat(folder.c_str(), &fs) != 0 || !S_ISDIR(fs.st_mode)) {
            throw RunError(RunError::PathNotFound);
        }
    }

    // What killed writes left in this folder goes now, exports' included.
    removeLeftoverReplacements(target_);
    std::string name = (folder / tempPattern(target_)).string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) throw fileio::errorFromErrno(errno);
    temp_ = name;
    // Held until the writer ends: the mark that this temporary file is in use.
    (void)::flock(fd_, LOCK_EX | LOCK_NB);
    if (exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid())) {
        // Best effort: only root may give a file away, and a copy owned by
        // the user is still the user's file.
        if (::fchown(fd_, st.st_uid, st.st_gid) != 0) errno = 0;
    }
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd_, mode) != 0) {
        const int err = errno;
        discard();
        throw fileio::errorFromErrno(err);
    }
}

FileReplacement::~FileReplacement() { discard(); }

void FileReplacement::discard() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

void FileReplacement::write(std::string_view bytes) {
    if (!fileio::writeAll(fd_, bytes.data(), bytes.size())) throw fileio::errorFromErrno(errno);
}

void FileReplacement::commit() {
    if (fileio::fsync(fd_) != 0) throw fileio::errorFromErrno(errno);
    if (fileio::rename(temp_.c_str(), target_.c_str()) != 0) throw fileio::errorFromErrno(errno);
    committed_ = true;
    std::filesystem::path folder = target_.parent_path();
    syncFolder(folder.empty() ? std::filesystem::path(".") : folder);
}

int FileReplacement::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

void replaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
    FileReplacement replacement(target);
    replacement.write(bytes);
    replacement.commit();
}

}  // namespace varnel
