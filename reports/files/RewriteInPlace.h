// Writing the new text over the old one in the old file itself, where it
// cannot be replaced by a new file.
#pragma once

#include "FileSystem.h"

namespace zavok {

// `old` is open and locked. Throws where the text could not be written; the
// message ends "; it is left incomplete" only where old bytes were written
// over.
void RewriteInPlace(const Writing& w, const OpenedFile& old);

}  // namespace zavok
