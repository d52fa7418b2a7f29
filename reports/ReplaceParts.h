// The pieces of the drawing file's rewrite that stand in files of their own.
#pragma once

#include <string_view>

#include "FileSystem.h"

namespace zavok {

// Gives the file `to` the extended attributes of the file `from`, its POSIX
// ACL (system.posix_acl_access) among them, and takes from it those that
// `from` lacks (an ACL inherited from the folder's default ACL, say).
// Returns 0, or the error that stopped it.
int CopyAttributes(int from, int to);

// Writes the new text over the old one in the old file itself, where it
// cannot be replaced by a new file: it has other hard links, or no new file
// could be made beside it or be given its owner or attributes.
void RewriteInPlace(std::string_view name, const OpenedFile& old, std::string_view bytes,
                    const SystemCalls& calls);

}  // namespace zavok
