// What appending and replacing a report file share: the system calls whose
// failure decides what a report leaves behind, the opening of the file that
// FindFile found, the lock that other copies of the program wait on, and the
// error texts.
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
// room for a second copy, an owner that cannot be given, a file that
// refuses to be cut back.
struct SystemCalls {
  int (*fstat)(int, struct stat*) = ::fstat;
  ssize_t (*write)(int, const void*, std::size_t) = ::write;
  int (*fsync)(int) = ::fsync;
  int (*fchown)(int, uid_t, gid_t) = ::fchown;
  int (*ftruncate)(int, off_t) = ::ftruncate;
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
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~FileDescriptor() { Close(); }
  int get() const { return fd_; }

 private:
  void Close() {
    if (fd_ >= 0) close(fd_);
  }
  int fd_;
};

// Where a report file's name leads (see FindFile.h).
struct FoundFile {
  FileDescriptor folder;               // the folder that holds the file (O_PATH)
  std::string leaf;                    // the file's name in that folder
  std::optional<struct stat> status;   // none: no file has that name yet
};

// An open regular file and its status at the open.
struct OpenedFile {
  FileDescriptor fd;
  struct stat status;
};

// "<name> could not be written: <the system's reason>".
ReportFileError CouldNotWrite(std::string_view name, int error);
// The same, where `left` bytes of the new text went out and could not be
// taken back.
ReportFileError CouldNotWrite(std::string_view name, int error, std::size_t left);

// Whether two statuses are of one file.
bool SameFile(const struct stat& a, const struct stat& b);

// Opens for writing, with the extra `flags` (O_APPEND; O_CREAT | O_EXCL to
// make the file where none is), the file that FindFile found, and never
// another: no link is followed at this step. Gives nothing when the name no
// longer leads to that file, so that the caller looks again; throws for
// every other failure.
std::optional<OpenedFile> OpenFound(std::string_view name, const FoundFile& found, int flags,
                                    const SystemCalls& calls);

// Takes the exclusive lock on the open file that other copies of the
// program take before they write it. A copy holds it for one write; any
// program that can read the file can hold it for as long as it likes, so
// after two seconds the command gives up, saying that the file is in use.
void LockFile(int fd, std::string_view name);

// Writes all of `bytes`, carrying a write cut short on from where it
// stopped; `written` counts what went out. Returns 0 or the error.
int WriteAll(int fd, std::string_view bytes, std::size_t& written, const SystemCalls& calls);

// A new name or a rename is on the disk only when the folder that holds it
// is. Best effort: the file is in place already, and a folder that cannot be
// read to be flushed leaves only the last seconds before a crash open.
void SyncFolder(const FoundFile& found, const SystemCalls& calls);

}  // namespace zavok
