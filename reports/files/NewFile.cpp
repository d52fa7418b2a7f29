#include "NewFile.h"

#include <random>

#include <stdio.h>

namespace zavok {
namespace {

// Short, so that it fits beside a file whose own name is as long as the
// file system allows, and named for the program, so that a user who finds
// one left by a file system without unnamed files knows whose it is.
std::string TemporaryName() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  std::string name = "ZAVOK-";
  for (int i = 0; i < 6; ++i) name += kLetters[letter(random)];
  return name + ".tmp";
}

}  // namespace

NewFile::~NewFile() {
  if (!temporary_.empty()) unlinkat(found_.folder.get(), temporary_.c_str(), 0);
}

// Tries `tryName` on fresh temporary names until one is free; the name that
// served is the file's temporary name.
template <class Try>
int NewFile::UnderATemporaryName(Try tryName) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName();
    const int error = tryName(name);
    if (error == 0) temporary_ = std::move(name);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

int NewFile::Make(mode_t mode) {
  const int folder = found_.folder.get();
  fd_ = FileDescriptor(Retried(
      [&] { return w_.calls.openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode); }));
  if (fd_.get() >= 0) return 0;
  // A file system without unnamed files (NFS, FAT: EOPNOTSUPP), a kernel
  // that does not know them (EISDIR), or a refusal whose reason the user
  // would not recognise (EPERM, in a folder that was removed): a file with
  // a name tells, or succeeds.
  return UnderATemporaryName([&](const std::string& name) {
    fd_ = FileDescriptor(Retried([&] {
      return w_.calls.openat(folder, name.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    }));
    return fd_.get() >= 0 ? 0 : errno;
  });
}

int NewFile::Fill() {
  std::size_t written = 0;
  if (const int error = WriteAll(fd(), w_.bytes, written, w_.calls)) return error;
  return Retried([&] { return w_.calls.fsync(fd()); }) == 0 ? 0 : errno;
}

int NewFile::LinkUnnamedAs(const std::string& name) {
  const int folder = found_.folder.get();
  const std::string path = "/proc/self/fd/" + std::to_string(fd_.get());
  if (linkat(AT_FDCWD, path.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  // Without /proc (a chroot), root may still name the file by its descriptor.
  const int error = errno;
  if (error != ENOENT || access("/proc/self/fd", F_OK) == 0) return error;
  return linkat(fd_.get(), "", folder, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

int NewFile::TakeFreeName() {
  const int folder = found_.folder.get();
  const char* leaf = found_.leaf.c_str();
  if (temporary_.empty()) return LinkUnnamedAs(found_.leaf);
  if (w_.calls.renameat2(folder, temporary_.c_str(), folder, leaf, RENAME_NOREPLACE) == 0) {
    temporary_.clear();
    return 0;
  }
  // A file system that cannot promise not to replace (EINVAL, as NFS): a
  // hard link never replaces a name either, and the temporary one goes.
  if (errno != EINVAL) return errno;
  return linkat(folder, temporary_.c_str(), folder, leaf, 0) == 0 ? 0 : errno;
}

int NewFile::Replace() {
  const int folder = found_.folder.get();
  // A file without a name gets one for the moment of the rename.
  if (temporary_.empty()) {
    if (const int error = UnderATemporaryName([&](const std::string& name) { return LinkUnnamedAs(name); })) {
      return error;
    }
  }
  if (w_.calls.renameat2(folder, temporary_.c_str(), folder, found_.leaf.c_str(), 0) != 0) {
    return errno;
  }
  temporary_.clear();
  return 0;
}

int MakeMissingFile(const Writing& w, const FoundFile& found) {
  NewFile file(w, found);
  // 0666, as for any new file: the umask and the folder's default ACL decide.
  int error = file.Make(0666);
  if (error == 0) error = file.Fill();
  if (error == 0) error = file.TakeFreeName();
  if (error == 0) SyncFolder(found, w.calls);
  return error;
}

}  // namespace zavok
