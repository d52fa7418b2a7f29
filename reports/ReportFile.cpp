#include "ReportFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zavok {
namespace {

// Repeats a system call that a signal interrupted before it did anything.
template <class Call>
auto Retried(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

[[noreturn]] void Throw(std::string_view name, int error) {
  throw ReportFileError(std::string(name) + " could not be written: " + std::strerror(error));
}

// The mode that open(2) gives a new file, 0666 less the umask. umask can
// only be read by setting it; the program does this on its one thread.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReportFile::ReportFile(std::string_view name, ReportFileMode mode) : name_(name), mode_(mode) {
  if (mode_ == ReportFileMode::Rewrite) {
    OpenTemporary();
  } else {
    OpenForAppend();
  }
}

void ReportFile::OpenTemporary() {
  // The old file must be one that may be written, as rewriting it in place
  // would need: a read-only file or a directory stays as it is.
  const int old = Retried([&] { return open(name_.c_str(), O_WRONLY | O_CLOEXEC); });
  if (old >= 0) {
    close(old);
  } else if (errno != ENOENT) {
    Throw(name_, errno);
  }
  // In the same directory, so that the rename at the close replaces the old
  // file in one step.
  temporaryName_ = name_ + ".XXXXXX";
  fd_ = mkstemp(temporaryName_.data());
  if (fd_ < 0) Throw(name_, errno);
  // mkstemp makes the file private (0600); the report is an ordinary file.
  // A file system without Unix modes refuses this and keeps its own.
  static_cast<void>(fchmod(fd_, NewFileMode()));
}

// O_EXCL tells whether this open created the file, which a failure then
// removes again.
void ReportFile::OpenForAppend() {
  fd_ = Retried([&] {
    return open(name_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  });
  created_ = fd_ >= 0;
  if (!created_ && errno == EEXIST) {
    fd_ = Retried([&] { return open(name_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC); });
  }
  if (fd_ < 0) Throw(name_, errno);
  struct stat status {};
  if (fstat(fd_, &status) != 0) Fail(errno);
  lengthAtOpen_ = status.st_size;
}

ReportFile::~ReportFile() { TakeBack(); }

void ReportFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = Retried([&] { return write(fd_, bytes.data(), bytes.size()); });
    if (written <= 0) Fail(written == 0 ? EIO : errno);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ReportFile::Close() {
  // A fault that shows only when the text reaches the disk (a full disk on
  // a network file system) is caught here, while the file can still be
  // taken back. After it, close has nothing more to report about the text.
  if (Retried([&] { return fsync(fd_); }) != 0) Fail(errno);
  close(std::exchange(fd_, -1));
  if (mode_ == ReportFileMode::Rewrite && rename(temporaryName_.c_str(), name_.c_str()) != 0) {
    const int error = errno;
    unlink(temporaryName_.c_str());
    Throw(name_, error);
  }
}

void ReportFile::Fail(int error) {
  TakeBack();
  Throw(name_, error);
}

// Best effort: the failure that led here is the one to report.
void ReportFile::TakeBack() noexcept {
  if (fd_ < 0) return;
  if (mode_ == ReportFileMode::Append && !created_) {
    static_cast<void>(Retried([&] { return ftruncate(fd_, lengthAtOpen_); }));
  }
  close(std::exchange(fd_, -1));
  if (mode_ == ReportFileMode::Rewrite) {
    unlink(temporaryName_.c_str());
  } else if (created_) {
    unlink(name_.c_str());
  }
}

ReportFile OpenReportFile(std::string_view name, ReportFileMode mode) {
  return ReportFile(name, mode);
}

void WriteReportLine(ReportFile& file, const ReportLine& line, char separator) {
  file.Write(ReportLineBytes(line, separator));
}

void CloseReportFile(ReportFile& file) { file.Close(); }

}  // namespace zavok
