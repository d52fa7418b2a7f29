// The old text stays whole through every failure that can be foreseen. The
// part of the new text that lies beyond the old length goes out first, at
// the file's end, and is cut back when it does not fit (a full disk, a
// quota, the file-size limit); once it is there, the file has all the room
// the new text needs. Only then are the old bytes written over, which needs
// no more room, and what is left of the old text cut off at the end. An I/O
// error while the old bytes are written over is the one failure that
// leaves the file incomplete, and its message says so.

#include <algorithm>
#include <cerrno>
#include <string>

#include "ReplaceParts.h"

namespace zavok {
namespace {

int WriteAt(int fd, off_t offset, std::string_view bytes, std::size_t& written,
            const SystemCalls& calls) {
  if (lseek(fd, offset, SEEK_SET) != offset) return errno;
  return WriteAll(fd, bytes, written, calls);
}

ReportFileError Incomplete(std::string_view name, int error) {
  return ReportFileError(CouldNotWrite(name, error).what() + std::string("; it is left incomplete"));
}

}  // namespace

void RewriteInPlace(std::string_view name, const OpenedFile& old, std::string_view bytes,
                    const SystemCalls& calls) {
  const int fd = old.fd.get();
  // Keeps a second copy of the program doing the same out of the file.
  LockFile(fd, name);
  struct stat locked {};
  if (calls.fstat(fd, &locked) != 0) throw CouldNotWrite(name, errno);
  const off_t oldLength = locked.st_size;
  const std::size_t kept = std::min(bytes.size(), static_cast<std::size_t>(oldLength));

  if (bytes.size() > kept) {
    std::size_t written = 0;
    if (const int error = WriteAt(fd, oldLength, bytes.substr(kept), written, calls)) {
      if (written > 0 && Retried([&] { return calls.ftruncate(fd, oldLength); }) != 0) {
        throw CouldNotWrite(name, error, written);
      }
      throw CouldNotWrite(name, error);
    }
  }
  std::size_t written = 0;
  int error = WriteAt(fd, 0, bytes.substr(0, kept), written, calls);
  if (error == 0 && bytes.size() < static_cast<std::size_t>(oldLength) &&
      Retried([&] { return calls.ftruncate(fd, static_cast<off_t>(bytes.size())); }) != 0) {
    error = errno;
  }
  if (error == 0 && Retried([&] { return calls.fsync(fd); }) != 0) error = errno;
  if (error != 0) throw Incomplete(name, error);
}

}  // namespace zavok
