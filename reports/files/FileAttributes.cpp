#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include <sys/types.h>
#include <sys/xattr.h>

#include "FileAttributes.h"

namespace zavok {
namespace {

// Asks for a list or a value whose size may change between the question of
// its size and the read: asked again while it grows (ERANGE).
template <class Read>
int ReadGrowing(std::vector<char>& into, Read read) {
  for (;;) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return errno;
    into.resize(static_cast<std::size_t>(size));
    const ssize_t got = read(into.data(), into.size());
    if (got >= 0) {
      into.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return errno;
  }
}

// The names of a file's extended attributes. A file system that keeps none
// has none to copy.
int Names(int fd, std::vector<std::string>& names) {
  std::vector<char> list;
  const int error =
      ReadGrowing(list, [fd](char* to, std::size_t size) { return flistxattr(fd, to, size); });
  if (error == ENOTSUP) return 0;
  if (error != 0) return error;
  for (auto at = list.begin(); at != list.end();) {
    const auto end = std::find(at, list.end(), '\0');
    names.emplace_back(at, end);
    at = end == list.end() ? end : end + 1;
  }
  return 0;
}

}  // namespace

int CopyAttributes(int from, int to) {
  std::vector<std::string> old;
  std::vector<std::string> made;
  if (const int error = Names(from, old); error != 0) return error;
  if (const int error = Names(to, made); error != 0) return error;
  for (const std::string& name : made) {
    if (std::find(old.begin(), old.end(), name) == old.end() &&
        fremovexattr(to, name.c_str()) != 0) {
      return errno;
    }
  }
  std::vector<char> value;
  for (const std::string& name : old) {
    const int error = ReadGrowing(value, [&](char* into, std::size_t size) {
      return fgetxattr(from, name.c_str(), into, size);
    });
    if (error != 0) return error;
    if (fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return errno;
  }
  return 0;
}

}  // namespace zavok
