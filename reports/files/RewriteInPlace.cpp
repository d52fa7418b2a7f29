// The old text stays whole through every failure that can be foreseen. The
// part of the new text that lies beyond the old length goes out first, at
// the file's end, and is cut back when it does not fit (a full disk, a
// quota, the file-size limit); once it is there, the file has all the room
// the new text needs. Only then are the old bytes written over, which needs
// no more room, and what is left of the old text cut off at the end. An I/O
// error once old bytes are written over is the one failure that leaves the
// file incomplete, and its message says so; one that strikes before the
// first of them takes the tail back too.

#include "RewriteInPlace.h"

#include <algorithm>
#include <cerrno>
#include <string>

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

void RewriteInPlace(const Writing& w, const OpenedFile& old) {
  const int fd = old.fd.get();
  struct stat locked {};
  if (w.calls.fstat(fd, &locked) != 0) throw CouldNotWrite(w.name, errno);
  const off_t oldLength = locked.st_size;
  const std::string_view head = w.bytes.substr(0, static_cast<std::size_t>(std::min<off_t>(
                                                      oldLength, static_cast<off_t>(w.bytes.size()))));
  const std::string_view tail = w.bytes.substr(head.size());

  std::size_t tailWritten = 0;
  if (const int error = WriteAt(fd, oldLength, tail, tailWritten, w.calls)) {
    throw CutBack(w.name, fd, oldLength, error, tailWritten, w.calls);
  }
  std::size_t written = 0;
  int error = WriteAt(fd, 0, head, written, w.calls);
  if (error != 0 && written == 0) throw CutBack(w.name, fd, oldLength, error, tail.size(), w.calls);
  if (error == 0 && w.bytes.size() < static_cast<std::size_t>(oldLength) &&
      Retried([&] { return w.calls.ftruncate(fd, static_cast<off_t>(w.bytes.size())); }) != 0) {
    error = errno;
  }
  if (error == 0 && Retried([&] { return w.calls.fsync(fd); }) != 0) error = errno;
  if (error != 0) throw Incomplete(w.name, error);
}

}  // namespace zavok
