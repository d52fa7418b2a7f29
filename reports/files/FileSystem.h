// What appending and rewriting share: one command's writing of one file,
// the file that FindFile found and its opening under the lock, and the
// error texts.
#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ReportFile.h"

namespace zavok {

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

// The two seconds for which one command waits on another program holding
// its file, a lock and a lease together. A copy of the program holds its
// lock for well under a millisecond, so short pauses between the tries let
// the others through long before the end.
class Patience {
 public:
  Patience() : end_(std::chrono::steady_clock::now() + std::chrono::seconds(2)) {}
  // Pauses before the next try; false, without a pause, once time is up.
  bool Pause();

 private:
  std::chrono::steady_clock::time_point end_;
  std::chrono::milliseconds pause_{1};
};

// One command writing one file.
struct Writing {
  std::string_view name;  // as the user gave it, for the messages
  std::string_view bytes;
  const SystemCalls& calls;
  Patience patience{};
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
// "<name> could not be written: <why>", for the reasons of the program's own.
ReportFileError CouldNotWrite(std::string_view name, std::string_view why);

// Opens for writing, with the extra `flags` (O_APPEND), the file that
// FindFile found, and never another: no link is followed at this step. Then
// takes the exclusive lock that other copies of the program take before
// they write it, and held until the file is closed. Gives nothing when the
// name no longer leads to that file, so that the caller looks again; throws
// for every other failure, and when another program keeps the file for the
// command's two seconds.
std::optional<OpenedFile> OpenAndLock(Writing& w, const FoundFile& found, int flags);

// Writes all of `bytes`, carrying a write cut short on from where it
// stopped; `written` counts what went out. Returns 0 or the error.
int WriteAll(int fd, std::string_view bytes, std::size_t& written, const SystemCalls& calls);

// Cuts the file back to `length` after `error` stopped a write that had put
// `written` bytes beyond it, and gives the error to throw: the plain one
// when the cut took them back, else one that counts what remains.
ReportFileError CutBack(std::string_view name, int fd, off_t length, int error,
                        std::size_t written, const SystemCalls& calls);

// A new name or a rename is on the disk only when the folder that holds it
// is. Best effort: the file is in place already, and a folder that cannot be
// read to be flushed leaves only the last seconds before a crash open.
void SyncFolder(const FoundFile& found, const SystemCalls& calls);

}  // namespace zavok
