// Rewriting the drawing-data file. The new text goes into a new file in the
// old one's folder, which takes the old one's place once it is complete and
// on the disk: the name leads to the old text or to the new, never to half
// of one, whatever fails on the way.
//
// The file replaced is the one the name leads to: where the name is a
// symbolic link (into a folder the CAD program reads, say), the link stays
// and its target gets the new text. The old file is locked first, as for an
// append, so that another program that keeps it is not overrun, and two
// copies of the program rewriting at once take turns. The new file takes
// the old one's owner, group, extended attributes (its ACL among them) and
// mode, so that the replacement changes nothing but the text; until then
// only its owner may read it. Where that road is closed but the old file
// itself may be written, the new text is written over the old one in place.

#include <cerrno>
#include <string>

#include <linux/fs.h>
#include <sys/ioctl.h>

#include "FileAttributes.h"
#include "NewFile.h"
#include "RewriteInPlace.h"
#include "WriteModes.h"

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

// Whether the folder lets no name in it be removed (chattr +a, +i): there a
// new file given a name for its rename could not be removed again if the
// rename failed. A folder that cannot be read to tell is taken as ordinary.
bool KeepsEveryName(const FoundFile& found) {
  const FileDescriptor folder(
      openat(found.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  int flags = 0;
  return folder.get() >= 0 && ioctl(folder.get(), FS_IOC_GETFLAGS, &flags) == 0 &&
         (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL)) != 0;
}

// Only root may give a file another owner, and a user only a group of
// their own: where the system refuses, the old file is written in place.
int TakeSettings(const Writing& w, int fd, const OpenedFile& old) {
  struct stat made {};
  if (w.calls.fstat(fd, &made) != 0) return errno;
  if ((made.st_uid != old.status.st_uid || made.st_gid != old.status.st_gid) &&
      w.calls.fchown(fd, old.status.st_uid, old.status.st_gid) != 0) {
    return errno;
  }
  if (const int error = CopyAttributes(old.fd.get(), fd)) return error;
  // Last: giving a file away clears its set-ID bits, and the mode must agree
  // with the ACL just copied.
  const mode_t mode = old.status.st_mode & 07777;
  if ((made.st_mode & 07777) != mode && w.calls.fchmod(fd, mode) != 0) return errno;
  return 0;
}

// The new text in a new file, given the old one's settings and put in its
// place. Returns 0, or the error that stopped it, with nothing of the new
// file left.
int ReplaceByNewFile(const Writing& w, const FoundFile& found, const OpenedFile& old) {
  NewFile file(w, found);
  int error = file.Make(0600);
  if (error == 0) error = TakeSettings(w, file.fd(), old);
  if (error == 0) error = file.Fill();
  if (error == 0) error = file.Replace();
  if (error == 0) SyncFolder(found, w.calls);
  return error;
}

}  // namespace

bool Replace(Writing& w, const FoundFile& found) {
  // The old file must be one that may be written, as rewriting it in place
  // would need: a read-only file stays as it is, though the folder would
  // let a new file take its name.
  const std::optional<OpenedFile> old = OpenAndLock(w, found, 0);
  if (!old) return false;
  // A rename would leave the file's other hard links with the old text.
  if (old->status.st_nlink == 1 && !KeepsEveryName(found)) {
    const int error = ReplaceByNewFile(w, found, *old);
    if (error == 0) return true;
    if (!ClosedBeside(error)) throw CouldNotWrite(w.name, error);
  }
  RewriteInPlace(w, *old);
  return true;
}

}  // namespace zavok
