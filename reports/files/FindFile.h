// Where a report file's name leads, followed link by link as the kernel
// would follow it, but with the kernel's protections of shared folders
// applied at Debian's settings whatever the system's own: the program runs
// as root, in project folders and in /tmp, where other users may plant
// names.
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
// - in a sticky folder that every user or its group may write, a regular
//   file of such a user (fs.protected_regular at 2), or one with other hard
//   links, of which any may be another user's (fs.protected_hardlinks);
// - a link that leads to no file, naming the entry that is missing: nothing
//   is ever made at a link's end;
// - a folder, a FIFO, a device or a socket: refused on its status alone,
//   never opened;
// - a chain of more than 40 links, a file where a folder must be (a link
//   that ends in "/"), or a part of the path that cannot be looked up.
FoundFile FindFile(std::string_view name);

}  // namespace zavok
