// The two ways of writing over a file that FindFile found, as
// WriteReportFile chooses them; a missing file is made whole by either
// (NewFile.h). Each returns false where the name no longer leads to that
// file, so that the caller looks again.
#pragma once

#include "FileSystem.h"

namespace zavok {

// Appends the command's bytes, under the lock.
bool AppendTo(Writing& w, const FoundFile& found);
// Puts a new file with the command's bytes in the place of the found one,
// or writes them over its old text in place.
bool Replace(Writing& w, const FoundFile& found);

}  // namespace zavok
