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

#include <fcntl.h>

#include "FindFile.h"

namespace zavok {
namespace {

// Whether the file still has the name in its folder under which it was found.
bool StillNamed(const FoundFile& found, const struct stat& file) {
  struct stat named {};
  return fstatat(found.folder.get(), found.leaf.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(named, file);
}

// Cuts back this append's own `written` bytes, and only those; returns how
// many of them stay in the file. Under the lock no other copy has written,
// so the file should be its length at the lock plus what went out. A file
// of any other length holds text after ours from a writer that takes no
// lock, and one whose length cannot be read may; either is left as it is
// rather than cut below anyone's text. A file that this append made and
// that holds nothing else is removed again, while the lock still keeps the
// other copies out: one that opened it meanwhile finds, once it has the
// lock, that the name no longer leads to it, and looks again.
std::size_t TakeBack(const FoundFile& found, const OpenedFile& file, bool made, off_t lengthAtLock,
                     std::size_t written, const SystemCalls& calls) noexcept {
  if (written == 0) return 0;
  const int fd = file.fd.get();
  struct stat now {};
  if (calls.fstat(fd, &now) != 0 || now.st_size != lengthAtLock + static_cast<off_t>(written)) {
    return written;
  }
  if (made && lengthAtLock == 0 && StillNamed(found, now) &&
      unlinkat(found.folder.get(), found.leaf.c_str(), 0) == 0) {
    return 0;
  }
  return Retried([&] { return calls.ftruncate(fd, lengthAtLock); }) == 0 ? 0 : written;
}

}  // namespace

void AppendFile(std::string_view name, std::string_view bytes, const SystemCalls& calls) {
  for (int look = 0; look < kMostLooks; ++look) {
    const FoundFile found = FindFile(name);
    // O_EXCL where no file is: this open makes it, or fails because another
    // copy just has, or a link has taken the free name; either way, look again.
    const bool making = !found.status;
    const std::optional<OpenedFile> file =
        OpenFound(name, found, making ? O_APPEND | O_CREAT | O_EXCL : O_APPEND, calls);
    if (!file) continue;
    const int fd = file->fd.get();
    // Held until the descriptor is closed, after any rollback.
    LockFile(fd, name);
    // While this copy waited, the one that held the lock may have removed
    // the file it had made, or the user may have moved it: a memorial
    // written now would go where no name leads.
    if (!StillNamed(found, file->status)) continue;

    struct stat locked {};
    if (calls.fstat(fd, &locked) != 0) throw CouldNotWrite(name, errno);
    std::size_t written = 0;
    int error = WriteAll(fd, bytes, written, calls);
    // A fault that shows only when the text reaches the disk (a full disk
    // on a network file system) is caught here, while it can be taken back.
    if (error == 0 && Retried([&] { return calls.fsync(fd); }) != 0) error = errno;
    if (error == 0) {
      if (making) SyncFolder(found, calls);
      return;
    }
    const std::size_t left = TakeBack(found, *file, making, locked.st_size, written, calls);
    throw left == 0 ? CouldNotWrite(name, error) : CouldNotWrite(name, error, left);
  }
  throw CouldNotWrite(name, EAGAIN);
}

}  // namespace zavok
