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
#include <sys/file.h>

#include "FileSystem.h"

namespace zavok {
namespace {

struct Appending {
  OpenedFile file;
  bool created;  // this open made the file
};

// Opens the file the name leads to, through any symbolic links, or else
// makes it, with O_EXCL so that the open says whether this one made it. A
// dangling link is refused, not followed to make a file at its far end.
Appending OpenOrCreate(std::string_view name, const std::string& path, const SystemCalls& calls) {
  for (;;) {
    if (auto existing = OpenRegular(name, path, O_APPEND, calls)) {
      return {std::move(*existing), false};
    }
    if (errno != ENOENT) throw CouldNotWrite(name, errno);
    if (auto made = OpenRegular(name, path, O_APPEND | O_CREAT | O_EXCL, calls)) {
      return {std::move(*made), true};
    }
    if (errno != EEXIST) throw CouldNotWrite(name, errno);
    // The name is there, yet led to no file a moment ago: a dangling link,
    // or a file that another copy has made in between (open it again).
    RefuseDanglingLink(name);
  }
}

// Cuts back this append's own bytes, and only those. Under the lock no
// other copy has written, so the file should be its length at the lock
// plus what went out. A file of any other length holds text after ours
// from a writer that takes no lock, and one whose length cannot be read may;
// either is left as it is rather than cut below anyone's text. A file that
// this append made and that holds nothing else is removed again, while the
// lock still keeps the other copies out: one that opened it meanwhile
// finds, once it has the lock, that the name no longer leads to it, and
// opens the name again.
void TakeBack(const std::string& path, const Appending& append, off_t lengthAtLock,
              std::size_t written, const SystemCalls& calls) noexcept {
  const int fd = append.file.fd.get();
  struct stat now {};
  if (calls.fstat(fd, &now) != 0 ||
      now.st_size != lengthAtLock + static_cast<off_t>(written)) {
    return;
  }
  if (append.created && lengthAtLock == 0 && LeadsTo(path, now)) {
    unlink(path.c_str());
  } else {
    static_cast<void>(Retried([&] { return ftruncate(fd, lengthAtLock); }));
  }
}

}  // namespace

void AppendFile(std::string_view name, std::string_view bytes, const SystemCalls& calls) {
  const std::string path(name);
  for (;;) {
    const Appending append = OpenOrCreate(name, path, calls);
    const int fd = append.file.fd.get();
    // Held until the descriptor is closed, after any rollback.
    if (Retried([&] { return flock(fd, LOCK_EX); }) != 0) throw CouldNotWrite(name, errno);
    // While this copy waited, the one that held the lock may have removed
    // the file it had made, or the user may have moved it: a memorial
    // written now would go where no name leads. Open the name again.
    if (!LeadsTo(path, append.file.status)) continue;

    struct stat locked {};
    if (calls.fstat(fd, &locked) != 0) throw CouldNotWrite(name, errno);
    std::size_t written = 0;
    int error = WriteAll(fd, bytes, written, calls);
    // A fault that shows only when the text reaches the disk (a full disk
    // on a network file system) is caught here, while it can be taken back.
    if (error == 0 && Retried([&] { return calls.fsync(fd); }) != 0) error = errno;
    if (error == 0) return;
    TakeBack(path, append, locked.st_size, written, calls);
    throw CouldNotWrite(name, error);
  }
}

}  // namespace zavok
