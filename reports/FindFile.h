// Where a report file's name leads, followed link by link as the kernel
// would follow it, but with the kernel's protections of shared folders
// applied whatever the system's settings: the program runs as root, in
// project folders and in /tmp, where other users may plant names.
#pragma once

#include <string_view>

#include "FileSystem.h"

namespace zavok {

// Follows `name` through any chain of symbolic links, in the folders they
// lead through, to the folder that holds the file and its name there, with
// the file's status when one is there. Throws, naming the file and the
// reason, where the command must write nothing:
// - a link, at any step of the chain, of a user other than this one or the
//   folder's owner, in a sticky folder that every user may write (like
//   /tmp); the kernel's fs.protected_symlinks rule;
// - a regular file of such a user in such a folder; the kernel's
//   fs.protected_regular rule for a file opened to be created;
// - a link that leads to no file: nothing is ever made at a link's end;
// - a folder, a FIFO, a device or a socket: refused on its status alone,
//   never opened;
// - a chain of more than 40 links, or a part of the path that cannot be
//   looked up.
FoundFile FindFile(std::string_view name);

// Where the name keeps leading elsewhere between FindFile and the open (a
// link swapped back and forth), a command gives up after this many looks.
inline constexpr int kMostLooks = 100;

}  // namespace zavok
