// Rewriting the drawing-data file. The new text goes into a file of its own
// beside the old one, which a rename puts in the old one's place once it is
// complete and on the disk: the name leads to the old text or to the new,
// never to half of one, whatever fails on the way.
//
// The file replaced is the one the name leads to: where the name is a
// symbolic link (into a folder the CAD program reads, say), the link stays
// and its target gets the new text. The new file takes the old one's owner,
// group, extended attributes (its ACL among them) and mode, so that the
// replacement changes nothing but the text; until then only its owner may
// read it. Where that road is closed but the old file itself may be
// written, the new text is written over the old one in place instead.

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <stdio.h>

#include "FindFile.h"
#include "ReplaceParts.h"

namespace zavok {
namespace {

// The failures of the road through a new file that the old file itself
// does not share: a folder the user may not write, a sticky folder that
// refuses the rename over another user's file, an owner, group or
// attribute that the new file cannot be given (EACCES, EPERM), no room for
// a second copy (ENOSPC, EDQUOT).
bool ClosedBeside(int error) {
  return error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT;
}

// A name of this command's own beside the file: O_EXCL never opens a file
// that is already there, nor follows a link.
FileDescriptor CreateBeside(const FoundFile& found, mode_t mode, std::string& temporary) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = found.leaf + '.';
    for (int i = 0; i < 6; ++i) temporary += kLetters[letter(random)];
    const int fd = Retried([&] {
      return openat(found.folder.get(), temporary.c_str(),
                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    });
    if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
  }
  return FileDescriptor(-1);  // errno is EEXIST
}

// Only root may give a file another owner, and a user only a group of
// their own: where the system refuses, the old file is written in place.
int TakeSettings(int fd, const OpenedFile& old, const SystemCalls& calls) {
  struct stat made {};
  if (calls.fstat(fd, &made) != 0) return errno;
  if ((made.st_uid != old.status.st_uid || made.st_gid != old.status.st_gid) &&
      calls.fchown(fd, old.status.st_uid, old.status.st_gid) != 0) {
    return errno;
  }
  if (const int error = CopyAttributes(old.fd.get(), fd)) return error;
  // Last: giving a file away clears its set-ID bits, and the mode must agree
  // with the ACL just copied.
  const mode_t mode = old.status.st_mode & 07777;
  if ((made.st_mode & 07777) != mode && fchmod(fd, mode) != 0) return errno;
  return 0;
}

// Where no file had the name, the rename must not replace one that came
// meanwhile (another copy's, or a link); a file system that cannot promise
// that (EINVAL) gets a plain rename.
int RenameInto(const FoundFile& found, const std::string& temporary, bool replacing) {
  const int folder = found.folder.get();
  if (!replacing &&
      renameat2(folder, temporary.c_str(), folder, found.leaf.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  if (!replacing && errno != EINVAL) return errno;
  return renameat(folder, temporary.c_str(), folder, found.leaf.c_str()) == 0 ? 0 : errno;
}

// The new text in a file of its own, renamed over the old one, or to the
// free name where `old` is none. Returns 0, or the error that stopped it,
// with the new file removed again.
int ReplaceBeside(const FoundFile& found, const OpenedFile* old, std::string_view bytes,
                  const SystemCalls& calls) {
  std::string temporary;
  // With no old file, 0666 lets the kernel apply the user's umask and the
  // folder's default ACL, as to any new file.
  const FileDescriptor fd = CreateBeside(found, old ? 0600 : 0666, temporary);
  if (fd.get() < 0) return errno;
  int error = old ? TakeSettings(fd.get(), *old, calls) : 0;
  std::size_t written = 0;
  if (error == 0) error = WriteAll(fd.get(), bytes, written, calls);
  if (error == 0 && Retried([&] { return calls.fsync(fd.get()); }) != 0) error = errno;
  if (error == 0) error = RenameInto(found, temporary, old != nullptr);
  if (error != 0) {
    unlinkat(found.folder.get(), temporary.c_str(), 0);
    return error;
  }
  SyncFolder(found, calls);
  return 0;
}

}  // namespace

void ReplaceFile(std::string_view name, std::string_view bytes, const SystemCalls& calls) {
  for (int look = 0; look < kMostLooks; ++look) {
    const FoundFile found = FindFile(name);
    if (!found.status) {
      const int error = ReplaceBeside(found, nullptr, bytes, calls);
      if (error == EEXIST) continue;  // a file took the name meanwhile
      if (error != 0) throw CouldNotWrite(name, error);
      return;
    }
    // The old file must be one that may be written, as rewriting it in place
    // would need: a read-only file stays as it is, though the folder would
    // let a new file take its name.
    const std::optional<OpenedFile> old = OpenFound(name, found, 0, calls);
    if (!old) continue;
    // A rename would leave the file's other hard links with the old text.
    if (old->status.st_nlink == 1) {
      const int error = ReplaceBeside(found, &*old, bytes, calls);
      if (error == 0) return;
      if (!ClosedBeside(error)) throw CouldNotWrite(name, error);
    }
    RewriteInPlace(name, *old, bytes, calls);
    return;
  }
  throw CouldNotWrite(name, EAGAIN);
}

}  // namespace zavok
