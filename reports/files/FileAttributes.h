// The extended attributes that a file replaced by a new one hands on to it.
#pragma once

namespace zavok {

// Gives the file `to` the extended attributes of the file `from`, its POSIX
// ACL (system.posix_acl_access) among them, and takes from it those that
// `from` lacks (an ACL inherited from the folder's default ACL, say).
// Returns 0, or the error that stopped it.
int CopyAttributes(int from, int to);

}  // namespace zavok
