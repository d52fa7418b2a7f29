// What appending and replacing a report file share: the system calls whose
// failure decides what a report leaves behind, the opening of a file that
// must be a regular one, the following of symbolic links, and the error
// texts.
#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "ReportFile.h"

namespace zavok {

// The program runs with the real calls. A test puts a failing one in place
// of one of them, for the faults that a real file system seldom shows on
// demand: a size that cannot be read, a disk that fails at the flush, no
// room for a second copy, an owner that cannot be given.
struct SystemCalls {
  int (*fstat)(int, struct stat*) = ::fstat;
  ssize_t (*write)(int, const void*, std::size_t) = ::write;
  int (*fsync)(int) = ::fsync;
  int (*fchown)(int, uid_t, gid_t) = ::fchown;
};

void WriteReportFile(std::string_view name, ReportFileMode mode, std::string_view bytes,
                     const SystemCalls& calls);

void AppendFile(std::string_view name, std::string_view bytes, const SystemCalls& calls);
void ReplaceFile(std::string_view name, std::string_view bytes, const SystemCalls& calls);

// Repeats a system call that a signal interrupted before it did anything.
template <class Call>
auto Retried(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// An open regular file and its status at the open.
struct OpenedFile {
  FileDescriptor fd;
  struct stat status;
};

ReportFileError CouldNotWrite(std::string_view name, int error);

// Opens `path` for writing with the extra `flags` (O_APPEND, O_CREAT, ...),
// and reads its status. Gives nothing, with errno set, when the open finds
// no file (ENOENT) or, with O_EXCL, one already there (EEXIST); throws for
// every other failure and for a file that is not a regular one.
std::optional<OpenedFile> OpenRegular(std::string_view name, const std::string& path, int flags,
                                      const SystemCalls& calls);

// The path that `name` leads to through a chain of symbolic links, `name`
// itself when it is no link. Throws when the chain is too long or cannot
// be read.
std::string FollowLinks(std::string_view name);

// Throws when `name` is a symbolic link whose chain ends at no file, with
// the missing file named.
void RefuseDanglingLink(std::string_view name);

// Whether `path` still leads to the file whose status is given.
bool LeadsTo(const std::string& path, const struct stat& status);

// Writes all of `bytes`, carrying a write cut short on from where it
// stopped; `written` counts what went out. Returns 0 or the error.
int WriteAll(int fd, std::string_view bytes, std::size_t& written, const SystemCalls& calls);

}  // namespace zavok
