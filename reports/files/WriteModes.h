// The two ways of writing a report file, as WriteReportFile chooses them.
#pragma once

#include "FileSystem.h"

namespace zavok {

void AppendFile(Writing& w);
void ReplaceFile(Writing& w);

}  // namespace zavok
