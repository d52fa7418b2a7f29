// Appending a memorial. Several copies of the program may append to one
// memorial file at the same moment, and each must leave its memorial whole,
// keep every other copy's, and on a failure take back its own bytes only.
//
// So a copy holds an exclusive flock on the file from before it reads the
// file's length until after its rollback: the other copies wait for it, and
// the length it read stays the length before its own bytes. The memorial
// goes out in one write on an O_APPEND descriptor, which puts it after the
// last byte in one step, even past a writer that takes no lock.

#include <cerrno>
#include <string>

#include "WriteModes.h"

namespace zavok {
namespace {

// Cuts back this append's own `written` bytes, and only those. Under the
// lock no other copy has written, so the file should be its length at the
// lock plus what went out. A file of any other length holds text after
// ours from a writer that takes no lock, and one whose length cannot be
// read may; either is left as it is rather than cut below anyone's text.
ReportFileError TakeBack(const Writing& w, int fd, off_t lengthAtLock, int error,
                         std::size_t written) {
  struct stat now {};
  if (written > 0 && (w.calls.fstat(fd, &now) != 0 ||
                      now.st_size != lengthAtLock + static_cast<off_t>(written))) {
    return CouldNotWrite(w.name, error, written);
  }
  return CutBack(w.name, fd, lengthAtLock, error, written, w.calls);
}

}  // namespace

bool AppendTo(Writing& w, const FoundFile& found) {
  const std::optional<OpenedFile> file = OpenAndLock(w, found, O_APPEND);
  if (!file) return false;
  const int fd = file->fd.get();
  struct stat locked {};
  if (w.calls.fstat(fd, &locked) != 0) throw CouldNotWrite(w.name, errno);
  std::size_t written = 0;
  int error = WriteAll(fd, w.bytes, written, w.calls);
  // A fault that shows only when the text reaches the disk (a full disk on
  // a network file system) is caught here, while it can be taken back.
  if (error == 0 && Retried([&] { return w.calls.fsync(fd); }) != 0) error = errno;
  if (error == 0) return true;
  throw TakeBack(w, fd, locked.st_size, error, written);
}

}  // namespace zavok
