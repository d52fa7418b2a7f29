#include "FileSystem.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <sys/file.h>

namespace zavok {

bool Patience::Pause() {
  if (std::chrono::steady_clock::now() >= end_) return false;
  std::this_thread::sleep_for(pause_);
  pause_ = std::min(2 * pause_, std::chrono::milliseconds(4));
  return true;
}

ReportFileError CouldNotWrite(std::string_view name, std::string_view why) {
  return ReportFileError(std::string(name) + " could not be written: " + std::string(why));
}

ReportFileError CouldNotWrite(std::string_view name, int error) {
  return CouldNotWrite(name, std::strerror(error));
}

ReportFileError CouldNotWrite(std::string_view name, int error, std::size_t left) {
  return CouldNotWrite(name, std::strerror(error) + ("; " + std::to_string(left)) +
                                 " bytes of the new text could not be taken back and remain "
                                 "in the file");
}

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

ReportFileError InUse(std::string_view name) {
  return CouldNotWrite(name, "it is in use by another program");
}

// O_NOFOLLOW: where a link has taken the name since FindFile looked, the open
// fails (ELOOP) instead of following it. O_NONBLOCK: where a FIFO has, the
// open fails (ENXIO) or returns at once instead of waiting for a reader; and
// where another program holds a lease on the file, the open asks it to give
// the lease up and fails (EWOULDBLOCK) instead of waiting up to the
// system's lease-break time, 45 s on Debian.
std::optional<OpenedFile> Open(Writing& w, const FoundFile& found, int flags) {
  for (;;) {
    const int fd = Retried([&] {
      return w.calls.openat(found.folder.get(), found.leaf.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0);
    });
    if (fd >= 0) {
      OpenedFile file{FileDescriptor(fd), {}};
      if (w.calls.fstat(fd, &file.status) != 0) throw CouldNotWrite(w.name, errno);
      if (!S_ISREG(file.status.st_mode) || !SameFile(file.status, *found.status)) {
        return std::nullopt;
      }
      // A regular file never blocks; the flag only guarded the open.
      const int status = fcntl(fd, F_GETFL);
      if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
        throw CouldNotWrite(w.name, errno);
      }
      return file;
    }
    if (errno == ENOENT || errno == ELOOP || errno == ENXIO) return std::nullopt;
    if (errno != EWOULDBLOCK) throw CouldNotWrite(w.name, errno);
    if (!w.patience.Pause()) throw InUse(w.name);
  }
}

// Whether the file still has the name in its folder under which it was found.
bool StillNamed(const FoundFile& found, const struct stat& file) {
  struct stat named {};
  return fstatat(found.folder.get(), found.leaf.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(named, file);
}

// flock, not fcntl's record locks: those belong to the process and would be
// dropped by any other descriptor of the file that the process closes. The
// lock is tried, not waited for, so that a program that keeps it cannot
// hold the command for longer than its patience.
void Lock(Writing& w, int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) throw CouldNotWrite(w.name, errno);
    if (!w.patience.Pause()) throw InUse(w.name);
  }
}

}  // namespace

std::optional<OpenedFile> OpenAndLock(Writing& w, const FoundFile& found, int flags) {
  std::optional<OpenedFile> file = Open(w, found, flags);
  if (!file) return std::nullopt;
  Lock(w, file->fd.get());
  // While this command waited, the copy that held the lock may have put a
  // new file in this one's place, or the user may have moved it: what is
  // written now would go where no name leads.
  if (!StillNamed(found, file->status)) return std::nullopt;
  return file;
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

ReportFileError CutBack(std::string_view name, int fd, off_t length, int error,
                        std::size_t written, const SystemCalls& calls) {
  if (written > 0 && Retried([&] { return calls.ftruncate(fd, length); }) != 0) {
    return CouldNotWrite(name, error, written);
  }
  return CouldNotWrite(name, error);
}

void SyncFolder(const FoundFile& found, const SystemCalls& calls) {
  const FileDescriptor fd(openat(found.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) static_cast<void>(Retried([&] { return calls.fsync(fd.get()); }));
}

}  // namespace zavok
