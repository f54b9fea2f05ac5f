// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace varnel::fileio {

namespace {

// The fault in force and the calls of its kinds counted since setFault, shared by every wrapper
// below. The default Fault has nth 0, so nothing fails until a test sets one.
Fault g_fault;
long g_counted = 0;

// True when this call is the one that must fail; an Exit fault never returns.
bool faultHere(Call call) {
    // A call of a kind outside the mask is neither counted nor failed, so countedCalls reports
    // only the chosen kinds.
    if (!(g_fault.calls & call)) return false;
    ++g_counted;
    // With nth 0 calls are still counted, so a run can learn its total without failing. With nth 3
    // and calls Write, only the third write since setFault misbehaves.
    if (g_fault.nth == 0 || g_counted != g_fault.nth) return false;
    // _exit skips destructors and atexit handlers, so a FileReplacement's temporary file stays on
    // disk as a kill would leave it.
    if (g_fault.action == Fault::Exit) ::_exit(kFaultExitStatus);
    return true;
}

// Repeats f while it returns a negative value with errno EINTR. The first other result is returned
// unchanged, whether it is a count, 0 or -1.
template <typename F>
auto retried(F f) {
    for (;;) {
        auto r = f();
        if (r >= 0 || errno != EINTR) return r;
    }
}

}  // namespace

namespace {

constexpr off_t kPage = 4096;

// The bytes a kill lets through: those up to the next page boundary.
[[noreturn]] void tornWrite(int fd, const void* data, std::size_t size, off_t offset) {
    // Worked example: offset 5000 gives 5000 % 4096 = 904, so upToPage is 3192 and bytes
    // 5000..8191 land. A write that fits before the boundary (size <= upToPage) writes nothing at
    // all.
    const auto upToPage = static_cast<std::size_t>(kPage - offset % kPage);
    // Whatever reaches the disk is what the test looks at; the count is not needed.
    if (upToPage < size && ::pwrite(fd, data, upToPage, offset) < 0) errno = 0;
    ::_exit(kFaultExitStatus);
}

}  // namespace

ssize_t write(int fd, const void* data, std::size_t size) {
    if (faultHere(Write)) {
        // The current file offset is read so that the torn part lands where this write would have.
        if (g_fault.action == Fault::Torn) tornWrite(fd, data, size, ::lseek(fd, 0, SEEK_CUR));
        // A 10-byte write puts 5 bytes down and then fails; a 1-byte write puts nothing down. The
        // half write's own result is ignored.
        if (size > 1) (void)retried([&] { return ::write(fd, data, size / 2); });
        errno = g_fault.error;
        return -1;
    }
    return retried([&] { return ::write(fd, data, size); });
}

ssize_t pwrite(int fd, const void* data, std::size_t size, off_t offset) {
    if (faultHere(Write)) {
        if (g_fault.action == Fault::Torn) tornWrite(fd, data, size, offset);
        if (size > 1) (void)retried([&] { return ::pwrite(fd, data, size / 2, offset); });
        errno = g_fault.error;
        return -1;
    }
    return retried([&] { return ::pwrite(fd, data, size, offset); });
}

int fsync(int fd) {
    if (faultHere(Sync)) {
        errno = g_fault.error;
        return -1;
    }
    return retried([&] { return ::fsync(fd); });
}

int rename(const char* from, const char* to) {
    if (faultHere(Rename)) {
        errno = g_fault.error;
        return -1;
    }
    // Unlike the other wrappers, rename is not retried on EINTR.
    return ::rename(from, to);
}

int ftruncate(int fd, off_t length) {
    if (faultHere(Truncate)) {
        errno = g_fault.error;
        return -1;
    }
    return retried([&] { return ::ftruncate(fd, length); });
}

namespace {

// Repeats `step(data, size, done)` over short writes until the whole buffer is written.
template <typename Step>
bool whole(const char* data, std::size_t size, Step step) {
    // `done` is passed to the step so that pwriteAll can advance its offset; writeAll ignores it
    // because write moves the file offset itself.
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = step(data + done, size - done, done);
        if (n < 0) return false;
        // A write that takes no bytes is reported as a full disk instead of looping forever.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeAll(int fd, const char* data, std::size_t size) {
    return whole(data, size,
                 [&](const char* p, std::size_t n, std::size_t) { return write(fd, p, n); });
}

bool pwriteAll(int fd, const char* data, std::size_t size, off_t offset) {
    return whole(data, size, [&](const char* p, std::size_t n, std::size_t done) {
        return pwrite(fd, p, n, offset + static_cast<off_t>(done));
    });
}

// Any errno not listed, EIO among them, falls to the device I/O error.
RunError errorFromErrno(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return RunError::ofSystem(RunError::DiskFull, err);
        case ENOENT:
        case ENOTDIR:
            return RunError::ofSystem(RunError::PathNotFound, err);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ELOOP:
        case ETXTBSY:
            return RunError::ofSystem(RunError::PathFileAccessError, err);
        case EMFILE:
        case ENFILE:
            return RunError::ofSystem(RunError::TooManyFiles, err);
        default:
            return RunError::ofSystem(RunError::DeviceIoError, err);
    }
}

// The count restarts here, so nth always counts from the latest setFault.
void setFault(const Fault& fault) {
    g_fault = fault;
    g_counted = 0;
}

// After this nothing fails, but calls of every kind are counted again from zero.
void clearFault() { setFault(Fault{}); }

long countedCalls() { return g_counted; }

}  // namespace varnel::fileio
