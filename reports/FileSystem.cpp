#include "FileSystem.h"

#include <array>
#include <climits>
#include <cstring>

#include <fcntl.h>

namespace zavok {

ReportFileError CouldNotWrite(std::string_view name, int error) {
  return ReportFileError(std::string(name) + " could not be written: " + std::strerror(error));
}

namespace {

ReportFileError NotRegular(std::string_view name) {
  return ReportFileError(std::string(name) + " is not a regular file");
}

// Linux gives up on a chain of links at this length too (ELOOP).
constexpr int kMaxLinks = 40;

}  // namespace

// A FIFO without a reader would hold a blocking open until one appears, with
// the window frozen; without O_NONBLOCK that open never returns. Such a
// FIFO, a socket or a missing device fails the open with ENXIO instead. A
// FIFO with a reader, or a device, opens; all of them would swallow the
// report, so they are refused on their status before a byte is written.
std::optional<OpenedFile> OpenRegular(std::string_view name, const std::string& path, int flags,
                                      const SystemCalls& calls) {
  const int fd = Retried([&] {
    return open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
  });
  if (fd < 0) {
    if (errno == ENOENT || errno == EEXIST) return std::nullopt;
    if (errno == ENXIO) throw NotRegular(name);
    throw CouldNotWrite(name, errno);
  }
  OpenedFile file{FileDescriptor(fd), {}};
  if (calls.fstat(fd, &file.status) != 0) throw CouldNotWrite(name, errno);
  if (!S_ISREG(file.status.st_mode)) throw NotRegular(name);
  // A regular file never blocks; the flag only guarded the open.
  const int status = fcntl(fd, F_GETFL);
  if (status == -1 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    throw CouldNotWrite(name, errno);
  }
  return file;
}

std::string FollowLinks(std::string_view name) {
  std::string path(name);
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    if (links == kMaxLinks) throw CouldNotWrite(name, ELOOP);
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) throw CouldNotWrite(name, errno);
    if (static_cast<std::size_t>(length) == target.size()) throw CouldNotWrite(name, ENAMETOOLONG);
    const std::string_view to(target.data(), static_cast<std::size_t>(length));
    // A relative link is read from the folder of the link itself.
    const std::size_t slash = path.rfind('/');
    path = to.starts_with('/') || slash == std::string::npos
               ? std::string(to)
               : path.substr(0, slash + 1) + std::string(to);
  }
}

void RefuseDanglingLink(std::string_view name) {
  const std::string target = FollowLinks(name);
  struct stat status {};
  if (target != name && lstat(target.c_str(), &status) != 0 &&
      (errno == ENOENT || errno == ENOTDIR)) {
    throw ReportFileError(std::string(name) + " could not be written: its link leads to " +
                          target + ", which does not exist");
  }
}

bool LeadsTo(const std::string& path, const struct stat& status) {
  struct stat now {};
  return stat(path.c_str(), &now) == 0 && now.st_dev == status.st_dev &&
         now.st_ino == status.st_ino;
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

}  // namespace zavok
