// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/output_guard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "store/contact_file_check.h"
#include "store/contact_record.h"
#include "text/run_error.h"

namespace varnel {

namespace {

// Each reason follows the file's name in the message that refuseContactFileTarget raises.
constexpr const char* kIsContactFile = "is a Varnel contact file; an output never replaces one";
constexpr const char* kIsOpenContactFile =
    "is the contact file being read; an output never replaces it";

// Only ASCII letters are raised (c - 32), so "x.dat", "x.Dat" and "x.DAT" all match.
bool endsWithDat(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    for (char& c : ext) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return ext == ".DAT";
}

// Closes the descriptor on every return path of contactFileTargetReason, the early ones included.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::optional<std::string> contactFileTargetReason(const std::filesystem::path& target,
                                                   const std::filesystem::path& openContacts) {
    struct stat st {};
    // stat follows links. A missing target or one that is not a regular file has no contact file
    // to protect.
    if (::stat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    struct stat contacts {};
    // Device and inode are compared, so the open contact file is caught under another name, link
    // or hard link.
    if (!openContacts.empty() && ::stat(openContacts.c_str(), &contacts) == 0 &&
        contacts.st_dev == st.st_dev && contacts.st_ino == st.st_ino) {
        return kIsOpenContactFile;
    }
    Fd fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;  // the write itself will say why it cannot
    // A Varnel holding it, this one included, keeps its lock on it: a
    // writer's or a reader's, so the probe asks for the whole file.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return kIsOpenContactFile;
    }
    // An empty file has no records to read, so only its name can tell.
    if (st.st_size == 0) {
        if (endsWithDat(target)) return kIsContactFile;
        return std::nullopt;
    }
    // The first records tell: a contact file's first one carries every fixed place.
    std::array<char, ContactRecord::Size * 4> head{};
    std::size_t got = 0;
    while (got < head.size()) {
        const ssize_t n = ::read(fd.get(), head.data() + got, head.size() - got);
        // A read cut by a signal is tried again; an error or the end of the file stops with the
        // bytes read so far, which may be fewer than four records.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ContactFileChecker checker;
    checker.feed(std::string_view(head.data(), got));
    if (checker.finish().contactFile) return kIsContactFile;
    return std::nullopt;
}

void refuseContactFileTarget(const std::filesystem::path& target,
                             const std::filesystem::path& openContacts) {
    if (auto reason = contactFileTargetReason(target, openContacts)) {
        throw RunError(RunError::PathFileAccessError, target.filename().string() + " " + *reason);
    }
}

}  // namespace varnel
