#include "FileSystem.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>

namespace zavok {

ReportFileError CouldNotWrite(std::string_view name, int error) {
  return ReportFileError(std::string(name) + " could not be written: " + std::strerror(error));
}

ReportFileError CouldNotWrite(std::string_view name, int error, std::size_t left) {
  return ReportFileError(CouldNotWrite(name, error).what() + ("; " + std::to_string(left)) +
                         " bytes of the new text could not be taken back and remain in the file");
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// O_NOFOLLOW: where a link has taken the name since FindFile looked, the open
// fails (ELOOP) instead of following it. O_NONBLOCK: where a FIFO has, the
// open fails (ENXIO) or returns at once instead of waiting for a reader.
std::optional<OpenedFile> OpenFound(std::string_view name, const FoundFile& found, int flags,
                                    const SystemCalls& calls) {
  const int fd = Retried([&] {
    return openat(found.folder.get(), found.leaf.c_str(),
                  O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
  });
  if (fd < 0) {
    const bool making = (flags & O_CREAT) != 0;
    if (making ? errno == EEXIST : (errno == ENOENT || errno == ELOOP || errno == ENXIO)) {
      return std::nullopt;
    }
    throw CouldNotWrite(name, errno);
  }
  OpenedFile file{FileDescriptor(fd), {}};
  if (calls.fstat(fd, &file.status) != 0) throw CouldNotWrite(name, errno);
  if (!S_ISREG(file.status.st_mode) || (found.status && !SameFile(file.status, *found.status))) {
    return std::nullopt;
  }
  // A regular file never blocks; the flag only guarded the open.
  const int status = fcntl(fd, F_GETFL);
  if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    throw CouldNotWrite(name, errno);
  }
  return file;
}

// flock, not fcntl's record locks: those belong to the process and would be
// dropped by any other descriptor of the file that the process closes. The
// lock is tried, not waited for, so that the window never freezes; a copy
// of the program writes a memorial in well under a millisecond, so short
// pauses between the tries let the others through long before the limit.
void LockFile(int fd, std::string_view name) {
  using namespace std::chrono_literals;
  const auto giveUp = std::chrono::steady_clock::now() + 2s;
  for (auto pause = 1ms;; pause = std::min(2 * pause, 4ms)) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK && errno != EINTR) throw CouldNotWrite(name, errno);
    if (std::chrono::steady_clock::now() >= giveUp) {
      throw ReportFileError(std::string(name) +
                            " could not be written: it is in use by another program");
    }
    std::this_thread::sleep_for(pause);
  }
}

int WriteAll(int fd, std::string_view bytes, std::size_t& written, const SystemCalls& calls) {
  while (written < bytes.size()) {
    const ssize_t n = Retried(
        [&] { return calls.write(fd, bytes.data() + written, bytes.size() - written); });
    if (n < 0) return errno;
    if (n == 0) return EIO;
    written += static_cast<std::size_t>(n);
  }
  return 0;
}

void SyncFolder(const FoundFile& found, const SystemCalls& calls) {
  const FileDescriptor fd(openat(found.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) static_cast<void>(Retried([&] { return calls.fsync(fd.get()); }));
}

}  // namespace zavok
