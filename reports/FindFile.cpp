// Each part of the path is looked up with O_PATH | O_NOFOLLOW in the folder
// that the previous part opened: what is checked is the entry itself, held
// open, so that no link can be swapped in between the check and the step
// that follows it, and nothing is opened for reading or writing on the way.
// O_PATH needs no permission on the entry and wakes no FIFO or device.

#include "FindFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <deque>

#include <fcntl.h>

namespace zavok {
namespace {

// Linux gives up on a chain of links at this length too (ELOOP).
constexpr int kMaxLinks = 40;

ReportFileError NotRegular(std::string_view name) {
  return ReportFileError(std::string(name) + " is not a regular file");
}

ReportFileError Dangling(std::string_view name, const std::string& target) {
  return ReportFileError(std::string(name) + " could not be written: its link leads to " +
                         target + ", which does not exist");
}

// `path` is the entry as the user would find it from the current folder.
ReportFileError OtherUsers(std::string_view name, const std::string& path, bool link) {
  const std::string what = link ? (path == name ? "it is a link" : "the link " + path) + " of"
                                : (path == name ? "it" : path) + " belongs to";
  return ReportFileError(std::string(name) + " could not be written: " + what +
                         " another user, in a folder that every user may write");
}

// In a sticky folder that every user may write, anyone may make a name and
// only its owner may remove it: a link there may lead anywhere its maker
// chose, and a file there may be changed by its owner behind the program's
// back. Trusted, as by the kernel, are the names of this user and of the
// folder's owner.
bool Trusted(const struct stat& entry, const FileDescriptor& folder) {
  struct stat status {};
  if (fstat(folder.get(), &status) != 0) return false;
  const bool shared = (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH);
  return !shared || entry.st_uid == geteuid() || entry.st_uid == status.st_uid;
}

std::deque<std::string> Parts(std::string_view path) {
  std::deque<std::string> parts;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (end > at) parts.emplace_back(path.substr(at, end - at));
    at = end + 1;
  }
  return parts;
}

FileDescriptor OpenFolder(std::string_view name, const char* path) {
  FileDescriptor folder(open(path, O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() < 0) throw CouldNotWrite(name, errno);
  return folder;
}

std::string LinkText(std::string_view name, const FileDescriptor& link) {
  std::array<char, PATH_MAX> text{};
  const ssize_t length = readlinkat(link.get(), "", text.data(), text.size());
  if (length < 0) throw CouldNotWrite(name, errno);
  if (static_cast<std::size_t>(length) == text.size()) throw CouldNotWrite(name, ENAMETOOLONG);
  return std::string(text.data(), static_cast<std::size_t>(length));
}

}  // namespace

FoundFile FindFile(std::string_view name) {
  const bool absolute = name.starts_with('/');
  FileDescriptor folder = OpenFolder(name, absolute ? "/" : ".");
  std::deque<std::string> parts = Parts(name);
  // The folder reached so far and the last link's target, as the user would
  // write them from the current folder: for the messages only.
  std::string shownFolder(absolute ? 1 : 0, '/');
  std::string linkTarget;
  int links = 0;
  while (!parts.empty()) {
    const std::string part = std::move(parts.front());
    parts.pop_front();
    if (part == ".") continue;
    const bool last = parts.empty();
    FileDescriptor entry(openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (entry.get() < 0 || fstat(entry.get(), &status) != 0) {
      if (links > 0 && (errno == ENOENT || errno == ENOTDIR)) throw Dangling(name, linkTarget);
      if (errno == ENOENT && last) return {std::move(folder), part, std::nullopt};
      throw CouldNotWrite(name, errno);
    }
    if (S_ISLNK(status.st_mode)) {
      if (!Trusted(status, folder)) throw OtherUsers(name, shownFolder + part, true);
      if (++links > kMaxLinks) throw CouldNotWrite(name, ELOOP);
      const std::string target = LinkText(name, entry);
      linkTarget = target.starts_with('/') ? target : shownFolder + target;
      std::deque<std::string> more = Parts(target);
      parts.insert(parts.begin(), more.begin(), more.end());
      if (target.starts_with('/')) {
        folder = OpenFolder(name, "/");
        shownFolder.assign(1, '/');
      }
      continue;
    }
    if (last) {
      if (S_ISDIR(status.st_mode)) throw CouldNotWrite(name, EISDIR);
      if (!S_ISREG(status.st_mode)) throw NotRegular(name);
      if (!Trusted(status, folder)) throw OtherUsers(name, shownFolder + part, false);
      return {std::move(folder), part, status};
    }
    if (!S_ISDIR(status.st_mode)) {
      if (links > 0) throw Dangling(name, linkTarget);
      throw CouldNotWrite(name, ENOTDIR);
    }
    folder = std::move(entry);
    shownFolder += part + '/';
  }
  // The path, or the last link, names a folder ("/", "..").
  throw CouldNotWrite(name, EISDIR);
}

}  // namespace zavok
