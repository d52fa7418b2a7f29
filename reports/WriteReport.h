// The course of both File commands: write the report's bytes into its file,
// then confirm with an information message. A file that cannot be written
// is reported in an error message instead; the command ends there, with
// nothing on disk damaged, and the program goes on. A file that another
// program holds is waited for up to two seconds on the window's thread:
// for that time the window does not answer.
#pragma once

#include <string_view>

#include "IoWindow.h"
#include "ReportFile.h"

namespace zavok {

void WriteReport(std::string_view fileName, ReportFileMode mode, std::string_view bytes,
                 std::string_view confirmation, IoWindow& window);

}  // namespace zavok
