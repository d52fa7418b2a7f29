// Rewriting the drawing-data file. The new text goes into a file of its own
// beside the old one, which a rename puts in the old one's place once it is
// complete and on the disk: the name leads to the old text or to the new,
// never to half of one, whatever fails on the way.
//
// The file replaced is the one the name leads to: where the name is a
// symbolic link (into a folder the CAD program reads, say), the link stays
// and its target gets the new text. The new file takes the old one's mode,
// owner and group, so that the replacement changes nothing but the text.
// Where that road is closed but the old file itself may be written, the
// file is emptied and written in place instead, as an editor saving over
// it does.

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/file.h>

#include "FileSystem.h"

namespace zavok {
namespace {

// The failures of the road through a new file that the old file itself
// does not share: a folder the user may not write, a sticky folder that
// refuses the rename over another user's file, an owner or group that the
// new file cannot be given (EACCES, EPERM), no room for a second copy
// (ENOSPC, EDQUOT).
bool ClosedBeside(int error) {
  return error == EACCES || error == EPERM || error == ENOSPC || error == EDQUOT;
}

// A name of this command's own beside `target`: O_EXCL never opens a file
// that is already there, and the mode 0666 lets the kernel apply the user's
// umask as to any new file.
int CreateBeside(const std::string& target, std::string& temporary) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + '.';
    for (int i = 0; i < 6; ++i) temporary += kLetters[letter(random)];
    const int fd = Retried([&] {
      return open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    });
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

// Only root may give a file another owner, and a user only a group of
// their own: where the system refuses, the old file is written in place.
int TakeSettings(int fd, const struct stat& old, const SystemCalls& calls) {
  struct stat made {};
  if (calls.fstat(fd, &made) != 0) return errno;
  if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
      calls.fchown(fd, old.st_uid, old.st_gid) != 0) {
    return errno;
  }
  // After the owner: giving a file away clears its set-ID bits.
  const mode_t mode = old.st_mode & 07777;
  if ((made.st_mode & 07777) != mode && fchmod(fd, mode) != 0) return errno;
  return 0;
}

// The rename is on the disk only when the folder that holds the name is.
// Best effort: the new file is in place already, and a folder that cannot
// be read to be flushed leaves only the last seconds before a crash open.
void SyncFolder(const std::string& target, const SystemCalls& calls) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0) static_cast<void>(Retried([&] { return calls.fsync(fd.get()); }));
}

// The new text in a file of its own, renamed over `target`. Returns 0, or
// the error that stopped it, with the new file removed again.
int ReplaceBeside(const std::string& target, const struct stat* old, std::string_view bytes,
                  const SystemCalls& calls) {
  std::string temporary;
  const FileDescriptor fd(CreateBeside(target, temporary));
  if (fd.get() < 0) return errno;
  int error = old ? TakeSettings(fd.get(), *old, calls) : 0;
  std::size_t written = 0;
  if (error == 0) error = WriteAll(fd.get(), bytes, written, calls);
  if (error == 0 && Retried([&] { return calls.fsync(fd.get()); }) != 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target, calls);
  return 0;
}

// Emptied and written through the descriptor that the open of the old file
// gave, under the lock that keeps a second copy doing the same from writing
// into it. A failure part way leaves the file short of its text.
void RewriteInPlace(std::string_view name, const OpenedFile& old, std::string_view bytes,
                    const SystemCalls& calls) {
  const int fd = old.fd.get();
  if (Retried([&] { return flock(fd, LOCK_EX); }) != 0 ||
      Retried([&] { return ftruncate(fd, 0); }) != 0) {
    throw CouldNotWrite(name, errno);
  }
  std::size_t written = 0;
  int error = WriteAll(fd, bytes, written, calls);
  if (error == 0 && Retried([&] { return calls.fsync(fd); }) != 0) error = errno;
  if (error != 0) throw CouldNotWrite(name, error);
}

}  // namespace

void ReplaceFile(std::string_view name, std::string_view bytes, const SystemCalls& calls) {
  const std::string target = FollowLinks(name);
  // The old file must be one that may be written, as rewriting it in place
  // would need: a read-only file stays as it is, though the folder would
  // let a new file take its name.
  const std::optional<OpenedFile> old = OpenRegular(name, target, 0, calls);
  if (!old) {
    if (target != name) RefuseDanglingLink(name);
    if (const int error = ReplaceBeside(target, nullptr, bytes, calls)) {
      throw CouldNotWrite(name, error);
    }
    return;
  }
  // A rename would leave the file's other hard links with the old text.
  if (old->status.st_nlink == 1) {
    const int error = ReplaceBeside(target, &old->status, bytes, calls);
    if (error == 0) return;
    if (!ClosedBeside(error)) throw CouldNotWrite(name, error);
  }
  RewriteInPlace(name, *old, bytes, calls);
}

}  // namespace zavok
