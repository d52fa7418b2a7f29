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

// `missing` is the entry that is not there, as the user would write it
// from the current folder.
ReportFileError Dangling(std::string_view name, const std::string& missing) {
  return CouldNotWrite(name, "its link leads to " + missing + ", which does not exist");
}

// Who may make names in a folder besides its owner. In a sticky folder that
// others may write, anyone of them may make a name and only its owner may
// remove it: a link there may lead anywhere its maker chose, and a file
// there may be changed by its owner behind the program's back.
enum class Sharing { None, Group, Everyone };

Sharing SharingOf(const struct stat& folder) {
  if (!(folder.st_mode & S_ISVTX)) return Sharing::None;
  if (folder.st_mode & S_IWOTH) return Sharing::Everyone;
  return (folder.st_mode & S_IWGRP) ? Sharing::Group : Sharing::None;
}

// Trusted, as by the kernel, are the names of this user and of the folder's
// owner.
bool OwnedByUserOrFolderOwner(const struct stat& entry, const struct stat& folder) {
  return entry.st_uid == geteuid() || entry.st_uid == folder.st_uid;
}

// `path` is the entry as the user would find it from the current folder.
ReportFileError Refused(std::string_view name, const std::string& path, std::string_view what,
                        Sharing sharing) {
  const std::string subject = path == name ? "it" : path;
  return CouldNotWrite(name, subject + ' ' + std::string(what) + ", in a folder that " +
                                 (sharing == Sharing::Everyone ? "every user" : "its group") +
                                 " may write");
}

// The kernel's rule for links (fs.protected_symlinks) covers sticky folders
// that every user may write; its rules for files (fs.protected_regular at 2,
// fs.protected_hardlinks) cover those that the group may write too.
void CheckLink(std::string_view name, const std::string& path, const struct stat& link,
               const struct stat& folder) {
  if (SharingOf(folder) == Sharing::Everyone && !OwnedByUserOrFolderOwner(link, folder)) {
    throw CouldNotWrite(name, (path == name ? "it is a link" : "the link " + path) +
                                  " of another user, in a folder that every user may write");
  }
}

void CheckFile(std::string_view name, const std::string& path, const struct stat& file,
               const struct stat& folder) {
  const Sharing sharing = SharingOf(folder);
  if (sharing == Sharing::None) return;
  if (!OwnedByUserOrFolderOwner(file, folder)) {
    throw Refused(name, path, "belongs to another user", sharing);
  }
  if (file.st_nlink > 1) throw Refused(name, path, "has more than one hard link", sharing);
}

struct stat StatusOf(std::string_view name, const FileDescriptor& entry) {
  struct stat status {};
  if (fstat(entry.get(), &status) != 0) throw CouldNotWrite(name, errno);
  return status;
}

// The parts of a path, in order. A path that ends in "/" names a folder: a
// last part "." keeps the part before it from being taken as the file.
std::deque<std::string> Parts(std::string_view path) {
  std::deque<std::string> parts;
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (end > at) parts.emplace_back(path.substr(at, end - at));
    at = end + 1;
  }
  if (!parts.empty() && path.ends_with('/')) parts.emplace_back(".");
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
  struct stat folderStatus = StatusOf(name, folder);
  std::deque<std::string> parts = Parts(name);
  // The folder reached so far, as the user would write it from the current
  // folder: for the messages only.
  std::string shownFolder(absolute ? 1 : 0, '/');
  int links = 0;
  while (!parts.empty()) {
    const std::string part = std::move(parts.front());
    parts.pop_front();
    if (part == ".") continue;
    const bool last = parts.empty();
    const std::string shown = shownFolder + part;
    FileDescriptor entry(openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (entry.get() < 0) {
      if (errno == ENOENT && links > 0) throw Dangling(name, shown);
      if (errno == ENOENT && last) return {std::move(folder), part, std::nullopt};
      throw CouldNotWrite(name, errno);
    }
    const struct stat status = StatusOf(name, entry);
    if (S_ISLNK(status.st_mode)) {
      CheckLink(name, shown, status, folderStatus);
      if (++links > kMaxLinks) throw CouldNotWrite(name, ELOOP);
      const std::string target = LinkText(name, entry);
      std::deque<std::string> more = Parts(target);
      parts.insert(parts.begin(), more.begin(), more.end());
      if (target.starts_with('/')) {
        folder = OpenFolder(name, "/");
        folderStatus = StatusOf(name, folder);
        shownFolder.assign(1, '/');
      }
      continue;
    }
    if (last) {
      if (S_ISDIR(status.st_mode)) throw CouldNotWrite(name, EISDIR);
      if (!S_ISREG(status.st_mode)) throw ReportFileError(std::string(name) + " is not a regular file");
      CheckFile(name, shown, status, folderStatus);
      return {std::move(folder), part, status};
    }
    if (!S_ISDIR(status.st_mode)) throw CouldNotWrite(name, ENOTDIR);
    folder = std::move(entry);
    folderStatus = status;
    shownFolder = shown + '/';
  }
  // The path, or the last link, names a folder ("/", "..", "cad/").
  throw CouldNotWrite(name, EISDIR);
}

}  // namespace zavok
